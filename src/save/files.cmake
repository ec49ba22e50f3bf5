# Sources of src/save/, relative to src/.
set(SAVE_SOURCES
  base64.cpp
  data_save_module.cpp
  game_manager.cpp
  record_json.cpp
  save_storage.cpp
)
list(TRANSFORM SAVE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
