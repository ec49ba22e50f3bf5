# Application-wide screens and services of src/ui/ (sound, menu, scenes, the screens of the
# outside services).
set(UI_APP_SOURCES
  audio_manager.cpp
  button_level_controller.cpp
  game_scenes.cpp
  house_ad_cards.cpp
  leaderboard_screen.cpp
  level_map_builder.cpp
  menu_captions.cpp
  menu_layout.cpp
  menu_scene.cpp
  notice_pill.cpp
  panel_home_controller.cpp
  panel_level_map.cpp
  panel_loading_controller.cpp
  panel_quit_game.cpp
  service_screens.cpp
  widgets.cpp
)
list(TRANSFORM UI_APP_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
