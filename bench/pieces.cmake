# One shape draw as the tray deal does it (target: at most 200 ns), and a table switch.
tessellia_bench(pieces_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/pieces_draw_bench.cpp LIBS tessellia_game)
