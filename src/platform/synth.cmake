set(SYNTH_SOURCES
  sound_recipe.cpp
  sound_synth.cpp
)
list(TRANSFORM SYNTH_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
