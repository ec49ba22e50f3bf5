/*
 * Each enabling schedules the node's return with the current Time.
 */
#include "effects/auto_despawn.h"

#include "engine/engine.h"

namespace tess {

void AutoDespawn::OnEnable() {
    Engine::Get().pool.Despawn(node(), Time);
}

}  // namespace tess
