#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "play/tutorial_link.h"
#include "support/play_fixture.h"
#include "support/scene_taps.h"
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
    void ShowTutorialPlays() override {}

    bool showing = false;
    int count = 0;
};

// The real play scene, driven headless like a player's finger: buttons are pressed where they
// are drawn, so a button hidden under a shade or off the screen cannot be pressed.
class PlayUiScene : public PlayScene {
public:
    Node* Named(const std::string& name) { return FindNamed(app.engine(), name); }
    bool Shown(const std::string& name) { return IsShownNamed(app.engine(), name); }
    void Tap(const std::string& name) { TapNamed(app, name); }
    UITopControl& TopBar() { return *UITopControl::instance; }
    AudioSource& Effects() { return *Controller().soundSource; }
    AudioSource& Music() { return *Controller().musicSource; }
};

}  // namespace tess::testing
