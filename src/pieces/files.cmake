# Sources of src/pieces/, relative to src/.
set(PIECES_SOURCES
)
list(TRANSFORM PIECES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
