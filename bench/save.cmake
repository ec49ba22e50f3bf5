# One save of the record as the game does it after every Classic move: encode and flush.
tessellia_bench(save_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_record_bench.cpp LIBS tessellia_game)
