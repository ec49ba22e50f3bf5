# Sources of src/pieces/, relative to src/.
set(PIECES_SOURCES
  loading_control.cpp
  piece_content.cpp
  piece_matrix.cpp
  piece_supply.cpp
  shape_catalogue.cpp
  weight_tables.cpp
)
list(TRANSFORM PIECES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
