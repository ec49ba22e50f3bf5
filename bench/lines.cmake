# One placement that clears a row and a column on the Classic board, logic only (target: at most 30 us).
tessellia_bench(lines_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/lines_placement_bench.cpp LIBS tessellia_game)
# The same placement through ten different obstacles, logic only (target: under 60 us).
tessellia_bench(clearing_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/clearing_placement_bench.cpp LIBS tessellia_game)
# Full-cell removal over a busy board until nothing more is due: a cross bomb's blast, and a
# rocket's take-off, flight and hit, frames and effects included.
tessellia_bench(full_removal_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/full_removal_bench.cpp LIBS tessellia_game)
