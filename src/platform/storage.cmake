# Durable storage of the player's data: no SDL here, so the headless runner and the tests
# use the same files as the desktop game.
set(STORAGE_SOURCES
  durable_file.cpp
  file_preferences.cpp
  file_system.cpp
  folder_lock.cpp
  preferences_file_format.cpp
)
list(TRANSFORM STORAGE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
