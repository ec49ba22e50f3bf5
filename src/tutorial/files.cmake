# Sources of src/tutorial/, relative to src/.
set(TUTORIAL_SOURCES
  tip_effects.cpp
  tip_picture.cpp
  tip_stories.cpp
  lesson_cells.cpp
  tips_controller.cpp
  tutorial_control.cpp
  tutorial_hand.cpp
)
list(TRANSFORM TUTORIAL_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
