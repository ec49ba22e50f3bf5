# Sources of src/play/, relative to src/.
set(PLAY_SOURCES
  board_frame_tiles.cpp
  gameplay_board_frame.cpp
  gameplay_challenge.cpp
  gameplay_challenge_end.cpp
  gameplay_challenge_tiles.cpp
  gameplay_classic.cpp
  gameplay_control.cpp
  gameplay_fit.cpp
  gameplay_limits.cpp
  gameplay_lose.cpp
  gameplay_move.cpp
  gameplay_obstacles.cpp
  gameplay_persistence.cpp
  gameplay_quests.cpp
  gameplay_score.cpp
  gameplay_tray.cpp
  level_catalogue.cpp
  level_cell_codes.cpp
  level_file.cpp
  level_rules.cpp
  play_sound.cpp
  quest_steps.cpp
)
list(TRANSFORM PLAY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
