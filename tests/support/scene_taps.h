#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "platform/headless.h"
#include "ui/widgets.h"

namespace tess::testing {

// A node of the active scene (then the persistent one) by its name, or by a path
// "Popup/Card/Button" that starts at a named node; shown or hidden.
inline Node* FindNamed(Engine& engine, const std::string& name) {
    const size_t slash = name.find('/');
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        Node* first = FindInScene(*scene, name.substr(0, slash));
        if (first == nullptr) continue;
        if (slash == std::string::npos) return first;
        if (Node* found = first->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

inline bool IsShownNamed(Engine& engine, const std::string& name) {
    Node* node = FindNamed(engine, name);
    return node != nullptr && node->ActiveInHierarchy();
}

// Presses and releases where the named node is drawn, one frame each, as a finger would: a
// button hidden under a shade or off the screen cannot be pressed this way.
inline void TapNamed(HeadlessApp& app, const std::string& name) {
    Node* node = FindNamed(app.engine(), name);
    if (node == nullptr) {
        ADD_FAILURE() << "no node named " << name;
        return;
    }
    app.PressAt(node->Position());
    app.Frames(1);
    app.Release();
    app.Frames(1);
}

}  // namespace tess::testing
