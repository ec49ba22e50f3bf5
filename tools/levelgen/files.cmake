# Sources of tools/levelgen/ except main.cpp, in a library that its tests link too.
set(LEVELGEN_SOURCES
  board_shapes.cpp
  draft_range.cpp
  level_draft.cpp
  level_files.cpp
  level_kinds.cpp
  level_plan.cpp
  level_tuner.cpp
  level_writer.cpp
  limit_choice.cpp
)
list(TRANSFORM LEVELGEN_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
