# Sources of src/effects/, relative to src/.
set(EFFECTS_SOURCES
  auto_despawn.cpp
  blast_effects.cpp
  break_burst.cpp
  effect_templates.cpp
  floating_text.cpp
  fx_ghost.cpp
  fx_rocket.cpp
  quest_flight.cpp
)
list(TRANSFORM EFFECTS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
