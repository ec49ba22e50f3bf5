# Sources of src/services/, relative to src/.
set(SERVICES_SOURCES
  admob_manager.cpp
  api.cpp
  api_data.cpp
  share_sheet.cpp
  store_links.cpp
)
list(TRANSFORM SERVICES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
