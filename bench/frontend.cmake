# The desktop front end's start-up, frame and memory budgets. Runs headless (offscreen video,
# dummy sound, software rendering), as on the CI machines:
#   build/bench/frontend_bench
if(TARGET tessellia_sdl AND TARGET tessellia)
  tessellia_bench(frontend_bench
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/frontend_start_bench.cpp
      ${CMAKE_CURRENT_LIST_DIR}/frontend_frame_bench.cpp
      ${CMAKE_CURRENT_LIST_DIR}/frontend_memory_bench.cpp
    LIBS tessellia_sdl tessellia_demo)
  target_compile_definitions(frontend_bench PRIVATE TESSELLIA_BINARY="$<TARGET_FILE:tessellia>")
  add_dependencies(frontend_bench tessellia)
endif()
