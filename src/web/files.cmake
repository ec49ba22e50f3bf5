# The browser front end (emscripten): the page's canvas, WebGL drawing, pointer events, Web Audio
# and local storage. Built only by the emscripten build of scripts/web.sh; web_main.cpp is the
# program, web_bridge.js its JavaScript side and shell.html its page.
set(WEB_SOURCES
  local_storage.cpp
  web_app.cpp
  web_audio.cpp
  web_platform.cpp
  web_renderer.cpp
  web_sprites.cpp
  web_texts.cpp
)
list(TRANSFORM WEB_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
set(WEB_BRIDGE ${CMAKE_CURRENT_LIST_DIR}/web_bridge.js)
set(WEB_SHELL ${CMAKE_CURRENT_LIST_DIR}/shell.html)
