# Sources of src/play/, relative to src/.
set(PLAY_SOURCES
)
list(TRANSFORM PLAY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
