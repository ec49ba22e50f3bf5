# Every folder's list of sources, for the desktop build (src/CMakeLists.txt) and the page's
# (src/web/web.cmake) alike. Each folder lists its own sources in files.cmake, so that the lists
# stay next to the code they describe; a new list file is included here, once.
include(${CMAKE_CURRENT_LIST_DIR}/engine/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/platform/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/save/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/play/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cells/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pieces/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pieces/components.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/effects/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/tutorial/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ui/app_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/services/files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/web/files.cmake)

# The game itself: every subsystem's components and data.
set(GAME_SOURCES ${SAVE_SOURCES} ${PLAY_SOURCES} ${CELLS_SOURCES} ${PIECES_SOURCES} ${PIECES_COMPONENT_SOURCES} ${EFFECTS_SOURCES}
  ${TUTORIAL_SOURCES} ${UI_SOURCES} ${UI_APP_SOURCES} ${SERVICES_SOURCES})
