# The set-up of a Challenge level in the headless engine: its cells, goal popup and top bar, then
# every tile laid out and the frame built (target: under 2 ms).
tessellia_bench(challenge_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/challenge_setup_bench.cpp LIBS tessellia_game)
