# Sources of src/tutorial/, relative to src/.
set(TUTORIAL_SOURCES
  tips_controller.cpp
)
list(TRANSFORM TUTORIAL_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
