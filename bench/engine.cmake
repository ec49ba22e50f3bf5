tessellia_bench(engine_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_frame_bench.cpp LIBS tessellia_engine)
