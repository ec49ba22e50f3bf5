# tessellia-sim: bot games per wall second, simulated seconds per wall second, and the bot's
# planning of one move.
tessellia_bench(sim_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sim_autoplay_bench.cpp LIBS tessellia_sim)
