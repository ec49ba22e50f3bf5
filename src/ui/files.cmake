# Sources of src/ui/, relative to src/.
set(UI_SOURCES
)
list(TRANSFORM UI_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
