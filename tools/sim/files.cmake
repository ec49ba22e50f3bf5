# Sources of tools/sim/ except main.cpp. The runner lives in a library so that its tests link
# the same code as the program.
set(SIM_SOURCES
  autoplay.cpp
  board_model.cpp
  board_score.cpp
  check_levels.cpp
  command_line.cpp
  game_adapter.cpp
  greedy_bot.cpp
  invariants.cpp
  json_fields.cpp
  play_state.cpp
  scenario.cpp
  scenario_parser.cpp
  scenario_runner.cpp
  search_bot.cpp
  sim_command.cpp
  sim_session.cpp
  snapshot_writer.cpp
)
list(TRANSFORM SIM_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
