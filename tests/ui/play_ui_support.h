#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "play/play_fixture.h"
#include "play/tutorial_link.h"
#include "ui/ui_top_control.h"
#include "ui/widgets.h"

namespace tess::testing {

// A tutorial that only reports that it runs and counts its steps: what the bar's buttons ask.
class StepTutorial : public TutorialLink {
public:
    bool isShowingTutorial() const override { return showing; }
    int Count() const override { return count; }
    void SetCount(int value) override { count = value; }
    int TutorialGridX() const override { return 0; }
    int TutorialGridY() const override { return 0; }
    bool IsHandShown() const override { return false; }
    void SetHandRendererEnabled(bool) override {}
    void ShowTutorialClassic() override {}

    bool showing = false;
    int count = 0;
};

// The real play scene, driven headless like a player's finger: buttons are pressed where they
// are drawn, so a button hidden under a shade or off the screen cannot be pressed.
class PlayUiScene : public PlayScene {
public:
    // A node by its name, or by a path "Popup/Card/Button" that starts at a named node.
    Node* Named(const std::string& name) {
        const size_t slash = name.find('/');
        Node* first = FindInScene(app.engine().ActiveScene(), name.substr(0, slash));
        if (first == nullptr || slash == std::string::npos) return first;
        return first->Find(name.substr(slash + 1));
    }
    bool Shown(const std::string& name) {
        Node* node = Named(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Presses and releases at the node's position, one frame each.
    void Tap(const std::string& name) {
        Node* node = Named(name);
        if (node == nullptr) {
            ADD_FAILURE() << "no node named " << name;
            return;
        }
        app.PressAt(node->Position());
        app.Frames(1);
        app.Release();
        app.Frames(1);
    }
    UITopControl& TopBar() { return *UITopControl::instance; }
    AudioSource& Effects() { return *Controller().soundSource; }
    AudioSource& Music() { return *Controller().musicSource; }
};

}  // namespace tess::testing
