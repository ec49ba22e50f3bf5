# Sources of src/ui/, relative to src/.
set(UI_SOURCES
  top_adsbar.cpp
  ui_manager.cpp
  ui_top_control.cpp
)
list(TRANSFORM UI_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
