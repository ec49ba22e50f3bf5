# Sources of src/ui/, relative to src/: the play scene's composition, the play screen around the
# board (top bar, booster bar, layout) and the popups that end or leave a game.
set(UI_SOURCES
  challenge_bar_builder.cpp
  challenge_popup_builder.cpp
  challenge_share.cpp
  focus_spotlight.cpp
  goal_popup.cpp
  load_language.cpp
  lose_popup_control.cpp
  lose_popup_classic_confetti.cpp
  lose_popup_classic_control.cpp
  offer_popup_builder.cpp
  panel_quit_level_map.cpp
  panel_victory_control.cpp
  play_scene.cpp
  popup_back_action.cpp
  popup_builder.cpp
  popup_card.cpp
  popup_show_video_ads.cpp
  popup_show_video_ads_continue_game.cpp
  quest_goal_entries.cpp
  rate_popup_control.cpp
  switch_look.cpp
  tips_panel_builder.cpp
  top_adsbar.cpp
  tutorial_builder.cpp
  top_audio_sources.cpp
  top_screen_builder.cpp
  ui_manager.cpp
  ui_top_control.cpp
  win_popup_control.cpp
)
list(TRANSFORM UI_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
