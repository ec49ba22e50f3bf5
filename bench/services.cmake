# The outside services: one event line, one leaderboard report, a menu frame with the house ads.
tessellia_bench(services_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/services_bench.cpp LIBS tessellia_game)
