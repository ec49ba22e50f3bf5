#pragma once

#include "engine/engine.h"
#include "engine/node.h"

namespace tess {

// The rule of the app's persistent singletons, for their Awake: the first copy claims `slot`
// and its node survives scene loads; a copy that arrives with a reloaded scene destroys its
// own node and must do none of its start-up work. Returns true when `self` is the instance.
template <class T>
bool ClaimPersistentSingleton(T*& slot, T* self) {
    if (slot != nullptr && slot != self) {
        self->node().Destroy();
        return false;
    }
    slot = self;
    Engine::Get().DontDestroyOnLoad(self->node());
    return true;
}

}  // namespace tess
