# Components of src/pieces/ (the draggable piece, its colour registry and the blocks' break
# bursts); the pure data
# of shapes and weights is listed in files.cmake.
set(PIECES_COMPONENT_SOURCES
  block.cpp
  block_color_define.cpp
  block_color_define_defaults.cpp
  block_input.cpp
  block_prefab.cpp
  break_burst.cpp
  cube.cpp
  keyboard_play.cpp
)
list(TRANSFORM PIECES_COMPONENT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
