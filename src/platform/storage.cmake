# Durable storage of the player's data: no SDL here, so the headless runner and the tests
# use the same files as the desktop game.
set(STORAGE_SOURCES
  file_preferences.cpp
)
list(TRANSFORM STORAGE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
