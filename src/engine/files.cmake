# Sources of src/engine/.
set(ENGINE_SOURCES
  animator.cpp
  app_lifecycle.cpp
  audio_source.cpp
  collider.cpp
  component.cpp
  content_error.cpp
  display_object.cpp
  ease.cpp
  engine.cpp
  game_key.cpp
  json_guard.cpp
  log.cpp
  node.cpp
  node_position_cache.cpp
  object_pool.cpp
  random.cpp
  resources.cpp
  routine.cpp
  scene.cpp
  scroll_view.cpp
  skeleton_animation.cpp
  small_blocks.cpp
  tween.cpp
  world_transform.cpp
)
list(TRANSFORM ENGINE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
