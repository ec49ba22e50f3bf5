# Sources of src/tutorial/, relative to src/.
set(TUTORIAL_SOURCES
)
list(TRANSFORM TUTORIAL_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
