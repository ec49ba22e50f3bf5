# The fit test of one piece at every anchor of the Classic board (target: at most 5 us for 100).
tessellia_bench(play_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/play_fit_bench.cpp LIBS tessellia_game)
