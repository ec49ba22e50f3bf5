# Sources of src/platform/. Each back end keeps its own list file.
include(${CMAKE_CURRENT_LIST_DIR}/headless.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/storage.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/synth.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/frontend.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sdl.cmake)
