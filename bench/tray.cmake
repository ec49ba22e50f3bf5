# The fit scan of the three tray pieces on a half-full board (target: at most 10 us) and one draw of
# the next shape through the game's path (target: at most 200 ns).
tessellia_bench(tray_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tray_bench.cpp LIBS tessellia_game)
