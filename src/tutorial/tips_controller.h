#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class Node;
class TextLabel;
struct MapInfor;

// The panel shown before every Challenge level starts, and between levels: the level's number
// and one line of advice for it. It closes by itself after a moment, or at a tap, and then
// starts the level, exactly once per showing.
class TipsController : public Component {
public:
    static constexpr float kShowSeconds = 2.4f;

    TextLabel* TextLevel = nullptr;
    TextLabel* TextTips = nullptr;

    // Each showing: both sound sources stop, the texts are set, the timer starts.
    void OnEnable() override;
    // A tap on the panel.
    void ButtonSkip();
    // Hides the panel, starts the level and hides the win panel behind it.
    void TipsOnComplete();

    // The line of advice for a level: about what its board and limits ask of the player.
    static const char* TipFor(const MapInfor& map);

private:
    Routine CloseAfterAWhile();
    bool done_ = true;
};

}  // namespace tess
