# Synthesis of every shipped sound recipe: the game renders them all at start-up.
if(TARGET tessellia_synth)
  tessellia_bench(synth_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_bench.cpp
    LIBS tessellia_synth)
endif()
