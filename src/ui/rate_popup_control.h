#pragma once

#include "engine/component.h"

namespace tess {

class Animator;
class Preferences;
struct DataSaveModule;

// The rate popup of the play scene: it asks the player for a store rating, and each answer
// spaces its next appearance through the preference "ratePopupActive", which every app start
// lowers by one: the popup may open only while the value is 0 or less.
class RateControl : public Component {
public:
    static constexpr const char* kPreference = "ratePopupActive";
    static constexpr const char* kShowState = "RatePopup";
    // What each answer writes: app starts until the popup may open again.
    static constexpr int kAfterRate = 10000;
    static constexpr int kAfterLater = 10000;
    static constexpr int kAfterClose = 10;
    // A Classic game may end with the popup once the app was started this often and the best
    // score reached this far.
    static constexpr int kClassicStarts = 3;
    static constexpr int kClassicBestScore = 600;

    Animator* ani = nullptr;

    // Whether the spacing lets the popup open now.
    static bool IsDue(const Preferences& preferences);
    // The test at the end of a Classic game over, made after a new best score was stored.
    static bool OpensAfterClassicGame(const Preferences& preferences, const DataSaveModule& record);

    // Creation: the animator among the popup's children. Each show plays "RatePopup".
    void Awake() override;
    void OnEnable() override;

    // Buttons.
    void Rate();
    void Later();
    void CloseRate();

private:
    void Close(int spacing);
    void OpenStorePage();
};

}  // namespace tess
