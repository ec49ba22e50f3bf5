# Sources of src/cells/, relative to src/.
set(CELLS_SOURCES
  cell_values.cpp
  grid.cpp
  grid_blasts.cpp
  grid_box_contents.cpp
  grid_clear_beside.cpp
  grid_clear_bombs.cpp
  grid_clear_boxes.cpp
  grid_clear_creatures.cpp
  grid_clear_layers.cpp
  grid_clear_rockets.cpp
  grid_clear_spawners.cpp
  grid_clear_timed.cpp
  grid_falling.cpp
  grid_full_removal.cpp
  grid_ghost.cpp
  grid_items.cpp
  grid_lines.cpp
  grid_move_ticks.cpp
  grid_placement.cpp
  grid_prefab.cpp
  grid_shifting.cpp
  grid_toxic.cpp
  item_placing.cpp
)
list(TRANSFORM CELLS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
