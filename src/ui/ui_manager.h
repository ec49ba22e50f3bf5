#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/menu_layout.h"

namespace tess {

class Node;
class ScreenCamera;

// The canvas the screens are designed on: the reference resolution whose proportions the
// layout is drawn for (portrait 1080 x 1920).
struct CanvasScaler {
    Vec2 referenceResolution{1080, 1920};
};

// Where the play view stands on the screen in use. The view is designed for a 9:16 screen
// (10.6875 x 19 world units); on any other screen the top bar keeps to the top edge of the safe
// area, the tray to its bottom edge (above the advertisement banner and a small margin), and
// the board stays centred between them. Wider screens show more background at the sides.
// The rotation booster has its own row between the board and the tray: where a banner leaves
// no room for it (a 9:16 screen has none to spare), the tray and the booster bar move down into
// the room below the tray, as far as it goes.
//
// A level whose board has bubbles floating beside it needs a wider view than the design box:
// FitViewHalfWidth widens the camera so that they show, which draws the board, the tray and the
// booster bar smaller; the top bar is scaled back up, so it keeps the size on screen that every
// other level gives it (the popups do the same with KeepScreenSize).
//
// Guarantees: on the 9:16 design screen with no banner and no notch every anchor is exactly
// where the scene put it; the booster button stays clear of the largest board wherever the
// room below the tray allows it; the layout follows screen and safe-area changes on the next
// frame; the board, the tray slots and the tray pieces are only moved by SetPossBoardBackGround.
class UiManager : public Component {
public:
    // What stays clear above the banner, in canvas units.
    static constexpr float kBannerMargin = 6;
    // What stays clear between the booster button and the board, and under the tray's art, in
    // world units.
    static constexpr float kBoosterClearance = 0.05f;
    static constexpr float kTrayFloor = 0.15f;

    static inline thread_local UiManager* instance = nullptr;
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
    // The rectangle that holds the whole play view: the parent of every anchor above and of the
    // bars. Its bottom edge is raised by `screenViewBottomOffset` canvas units.
    Node* ScreenView = nullptr;
    float screenViewBottomOffset = 0;
    float sizeScale = 1;  // canvas units per screen pixel
    CanvasScaler canvasScaler;
    Node* ShowAdsBanner = nullptr;  // the strip kept for the banner
    // The scene's camera, which FitViewHalfWidth widens.
    ScreenCamera* camera = nullptr;

    // Our scene's own parts that follow the view: the two bars, and the tray pieces, which stand
    // on BlockMove1 to BlockMove3.
    Node* TopBar = nullptr;
    Node* BoosterBar = nullptr;
    std::array<Node*, 3> StartBlocks{};
    // Half heights, in world units, of what the booster's row is kept between: the largest
    // board with its frame (centred on BoardPossMid), the booster button (on BoosterBar) and the
    // tray's art (on BgPossBot). Zero: no room is made.
    float boardHalfHeight = 0;
    float boosterHalfHeight = 0;
    float trayHalfHeight = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnBannerShow();
    void OnBannerHide();
    // Puts the tray background, the slot backgrounds, the tray pieces and the board on their anchors.
    void SetPossBoardBackGround();

    // Recomputes the anchors for the screen, the safe area and the banner in use now.
    void ApplyScreen();
    // Keeps at least `halfWidth` world units in view on each side of the centre (never less
    // than the design box's half width), and lays the view out again for it.
    void FitViewHalfWidth(float halfWidth);
    float ViewHalfWidth() const { return viewHalfWidth_; }
    // How much the top bar is scaled up to make up for a widened view (1 when the view is not
    // widened).
    float KeepSizeScale() const { return keepSizeScale_; }
    // The view's edges in world units, as last applied.
    float ViewTop() const { return viewTop_; }
    float ViewBottom() const { return viewBottom_; }

private:
    struct Placement {
        Vec3 local;
        Node* node;
    };
    void Remember(Node* node);
    Vec3 Designed(const Node* node) const;
    // How far the tray group must go below its place at `trayShift` (from the design) for the
    // booster button to clear the board at `boardShift`, within the room below the tray.
    float BoosterRoomDrop(float trayShift, float boardShift) const;

    // Local positions the scene gave the moving parts: their places on the design screen.
    std::array<Placement, 8> designed_{};
    size_t designedCount_ = 0;
    float viewTop_ = 0;
    float viewBottom_ = 0;
    float viewHalfWidth_ = kDesignHalfWidth;
    float keepSizeScale_ = 1;
    // What the last layout was made for, to notice a change.
    int screenWidth_ = 0, screenHeight_ = 0;
    Rect safeArea_{};
    float offset_ = -1;
};

}  // namespace tess
