# Sources of tools/sim/ except main.cpp. The runner lives in a library so that its tests link
# the same code as the program.
set(SIM_SOURCES
  autoplay.cpp
  board_model.cpp
  board_room.cpp
  board_score.cpp
  check_levels.cpp
  command_line.cpp
  deal_odds.cpp
  difficulty_plot.cpp
  game_adapter.cpp
  game_adapter_steps.cpp
  greedy_bot.cpp
  invariants.cpp
  json_fields.cpp
  measure_levels.cpp
  picture_writer.cpp
  play_state.cpp
  recording_preferences.cpp
  pointer_steps.cpp
  scenario.cpp
  scenario_parser.cpp
  scenario_runner.cpp
  screen_fields.cpp
  search_bot.cpp
  sim_command.cpp
  sim_session.cpp
  snapshot_writer.cpp
)
list(TRANSFORM SIM_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
