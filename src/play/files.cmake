# Sources of src/play/, relative to src/.
set(PLAY_SOURCES
  gameplay_board_frame.cpp
  gameplay_classic.cpp
  gameplay_control.cpp
  gameplay_fit.cpp
  gameplay_later.cpp
  gameplay_lose.cpp
  gameplay_move.cpp
  gameplay_persistence.cpp
  gameplay_score.cpp
  gameplay_tray.cpp
  play_scene.cpp
  play_sound.cpp
)
list(TRANSFORM PLAY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
