# Sources of src/cells/, relative to src/.
set(CELLS_SOURCES
  grid.cpp
  grid_falling.cpp
  grid_items.cpp
  grid_items_pending.cpp
  grid_lines.cpp
  grid_move_ticks.cpp
  grid_placement.cpp
  grid_prefab.cpp
)
list(TRANSFORM CELLS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
