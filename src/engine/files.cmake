# Sources of src/engine/.
set(ENGINE_SOURCES
  log.cpp
  random.cpp
  resources.cpp
)
list(TRANSFORM ENGINE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
