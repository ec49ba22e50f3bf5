# What every front end shares, with no SDL and no browser in it: the letterbox, the frame clock,
# the draw list (order and placement of what is drawn), the sprite index and its size ladder, web
# addresses, language names, input scripts and preferences kept as text.
set(FRONTEND_SOURCES
  draw_list.cpp
  frame_clock.cpp
  input_script.cpp
  letterbox.cpp
  sprite_index.cpp
  system_language.cpp
  text_store_preferences.cpp
  web_address.cpp
)
list(TRANSFORM FRONTEND_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
