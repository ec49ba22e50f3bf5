# What every front end shares, with no SDL and no browser in it: the letterbox, the frame clock,
# the draw list (order and placement of what is drawn), the sprite index and its size ladder, the
# content read at start-up, web addresses, language names, input scripts and preferences as text.
set(FRONTEND_SOURCES
  draw_list.cpp
  frame_clock.cpp
  front_end_content.cpp
  input_script.cpp
  letterbox.cpp
  sprite_index.cpp
  system_language.cpp
  text_store_preferences.cpp
  web_address.cpp
)
list(TRANSFORM FRONTEND_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
