#pragma once

#include "engine/component.h"

namespace tess {

class Node;

// The screen layout of the play scene: where the board, the tray slots and their backgrounds
// stand. This holds the anchors the play code reads today; the layout feature completes the
// placement above the banner.
class UiManager : public Component {
public:
    static inline UiManager* instance = nullptr;
    static UiManager* Instance() { return instance; }
    // The parent of the first tray anchor: the group that the rotation booster hides and shows.
    static Node* TraySlotGroup();

    Node* BlockBg = nullptr;
    Node* BlockMove1 = nullptr;
    Node* BlockMove2 = nullptr;
    Node* BlockMove3 = nullptr;
    Node* Board = nullptr;
    Node* BgPossBot = nullptr;
    Node* BlockBgMove1 = nullptr;
    Node* BlockBgMove2 = nullptr;
    Node* BlockBgMove3 = nullptr;
    Node* BoardPossMid = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Puts the tray background, the slot backgrounds and the board on their anchors.
    void SetPossBoardBackGround();
};

}  // namespace tess
