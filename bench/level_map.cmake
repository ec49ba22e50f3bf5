# The menu's level map over a long run of levels: building it, opening it, scrolling it.
tessellia_bench(level_map_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/level_map_bench.cpp LIBS tessellia_game)
