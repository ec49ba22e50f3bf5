# The preferences file's text (format, checksum, salvage): no disk here, so every front end stores
# the same text, the desktop in a file and the browser in its local storage.
set(PREFERENCES_FORMAT_SOURCES
  crc32.cpp
  preferences_file_format.cpp
)
list(TRANSFORM PREFERENCES_FORMAT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
# Durable storage of the player's data in files: no SDL here, so the headless runner and the tests
# use the same files as the desktop game.
set(STORAGE_SOURCES
  durable_file.cpp
  file_preferences.cpp
  file_system.cpp
  folder_lock.cpp
  ${PREFERENCES_FORMAT_SOURCES}
)
list(TRANSFORM STORAGE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/ REGEX "^[^/]")
