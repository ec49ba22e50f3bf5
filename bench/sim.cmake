# tessellia-sim: bot games per wall second, simulated seconds per wall second, and the bot's
# planning of one move.
tessellia_bench(sim_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sim_autoplay_bench.cpp LIBS tessellia_sim)
# The search bot: board evaluations a second on one thread, beside the open solver's figure.
tessellia_bench(search_bot_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_bot_bench.cpp LIBS tessellia_sim)
