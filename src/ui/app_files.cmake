# Application-wide screens and services of src/ui/ (sound, menu, scenes).
set(UI_APP_SOURCES
  audio_manager.cpp
)
list(TRANSFORM UI_APP_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
