# The emscripten build of the page: the engine, the game and the shared front-end code built for
# WebAssembly, and the browser front end around them. No tests, tools or benchmarks: those run
# natively. Configured by scripts/web.sh (emcmake); the output is a folder of static files.

# nlohmann-json is header-only: its headers come from the build machine's package, copied apart
# so that the machine's other headers never mix with emscripten's own C library.
find_path(TESSELLIA_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT TESSELLIA_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian package nlohmann-json3-dev)")
endif()
file(COPY ${TESSELLIA_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host_include)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host_include)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# The game's font, shipped with the page as a web font: Quicksand Bold, else DejaVu Sans Bold.
find_file(TESSELLIA_FONT NAMES Quicksand-Bold.ttf DejaVuSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/quicksand /usr/share/fonts/truetype/dejavu
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)

# Debian's emscripten 3.1.6 keeps the coroutine types under <experimental/coroutine>.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/web/compat)
# clang 14 warns that it will look there no more from LLVM 15 on; this build is pinned to 14.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine that awaits another hands over to it with a tail call (symmetric transfer), which
# WebAssembly has as a feature of its own (in every current browser).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# Small and fast code, no debug information: the page is downloaded by every player.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-g0)

include(src/sources.cmake)

add_library(tessellia_engine STATIC ${ENGINE_SOURCES} ${PREFERENCES_FORMAT_SOURCES})
target_include_directories(tessellia_engine PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tessellia_engine PUBLIC nlohmann_json::nlohmann_json)
# There is no zlib for the page; the checksum uses its own table of the same CRC-32.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/crc32.cpp PROPERTIES COMPILE_DEFINITIONS TESSELLIA_NO_ZLIB)
tessellia_warnings(tessellia_engine)

add_library(tessellia_synth STATIC ${SYNTH_SOURCES})
target_link_libraries(tessellia_synth PUBLIC tessellia_engine)
# The recipe reader reports a broken file by throwing inside itself.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/sound_recipe.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
tessellia_warnings(tessellia_synth)

add_library(tessellia_game STATIC ${GAME_SOURCES})
target_link_libraries(tessellia_game PUBLIC tessellia_engine)
# Parsing these again in every file was a third of each compile: they are parsed once. Not through
# ccache (scripts/web.sh turns it off there): the precompiled header records its headers' file
# times, which differ in every fresh clone, so no file compiled against it was ever found again.
option(TESSELLIA_WEB_PCH "Precompile the game library's common headers" ON)
if(TESSELLIA_WEB_PCH)
  target_precompile_headers(tessellia_game PRIVATE <algorithm> <functional> <map> <memory> <string> <vector>
    <nlohmann/json.hpp> ${PROJECT_SOURCE_DIR}/src/engine/engine.h ${PROJECT_SOURCE_DIR}/src/engine/node.h
    ${PROJECT_SOURCE_DIR}/src/engine/sprite.h)
endif()
tessellia_warnings(tessellia_game)

add_library(tessellia_frontend STATIC ${FRONTEND_SOURCES})
target_link_libraries(tessellia_frontend PUBLIC tessellia_engine tessellia_synth)
tessellia_warnings(tessellia_frontend)

add_executable(tessellia_web ${PROJECT_SOURCE_DIR}/src/web_main.cpp ${WEB_SOURCES})
target_link_libraries(tessellia_web PRIVATE tessellia_game tessellia_synth tessellia_frontend)
tessellia_warnings(tessellia_web)
# The content the game reads, packed into index.data; the art's generators and notes stay out.
set(page_files "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file '*.md'" "SHELL:--exclude-file '*.py'" "SHELL:--exclude-file '*/source'")
if(TESSELLIA_FONT)
  list(APPEND page_files "SHELL:--preload-file ${TESSELLIA_FONT}@/fonts/game-font.ttf")
else()
  message(WARNING "No font for the page (fonts-quicksand); text will use the browser's sans-serif")
endif()
target_link_options(tessellia_web PRIVATE
  -O2 -g0 -fexceptions
  -sENVIRONMENT=web
  # The page is small; minifying it needs a tool Debian does not ship.
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  --js-library ${WEB_BRIDGE}
  --shell-file ${WEB_SHELL}
  ${page_files})
set_target_properties(tessellia_web PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page
  LINK_DEPENDS "${WEB_BRIDGE};${WEB_SHELL}")
