# Sources of src/services/, relative to src/.
set(SERVICES_SOURCES
)
list(TRANSFORM SERVICES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
