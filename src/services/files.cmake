# Sources of src/services/, relative to src/.
set(SERVICES_SOURCES
  ad_provider.cpp
  admob_manager.cpp
  api.cpp
  api_data.cpp
  connectivity.cpp
  desktop_services.cpp
  event_log.cpp
  gpg_leaderboard_manager.cpp
  house_ads.cpp
  local_games_service.cpp
  location.cpp
  replay_services.cpp
  service_clock.cpp
  service_host.cpp
  service_setup.cpp
  share_sheet.cpp
  store_links.cpp
)
list(TRANSFORM SERVICES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
