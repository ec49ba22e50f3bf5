# Sources of src/effects/, relative to src/.
set(EFFECTS_SOURCES
)
list(TRANSFORM EFFECTS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
