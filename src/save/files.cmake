# Sources of src/save/, relative to src/.
set(SAVE_SOURCES
)
list(TRANSFORM SAVE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
