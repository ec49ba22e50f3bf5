# The headless back end, and the session recorder that it and the desktop front end share.
set(HEADLESS_SOURCES
  headless.cpp
  session_recorder.cpp
)
list(TRANSFORM HEADLESS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
