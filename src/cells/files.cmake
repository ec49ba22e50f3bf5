# Sources of src/cells/, relative to src/.
set(CELLS_SOURCES
)
list(TRANSFORM CELLS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
