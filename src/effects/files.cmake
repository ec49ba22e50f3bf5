# Sources of src/effects/, relative to src/.
set(EFFECTS_SOURCES
  floating_text.cpp
)
list(TRANSFORM EFFECTS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
