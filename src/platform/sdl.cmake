# The SDL2 desktop front end (window, drawing, input, sound, host services). Built into
# tessellia_sdl; main.cpp is the program.
set(SDL_SOURCES
  sdl_app.cpp
  sdl_audio.cpp
  sdl_options.cpp
  sdl_parallel.cpp
  sdl_picture.cpp
  sdl_platform.cpp
  sdl_scene_drawer.cpp
  sdl_sprite_atlas.cpp
  sdl_text_cache.cpp
  text_runs.cpp
)
list(TRANSFORM SDL_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
