#pragma once

// Every drawing order of the game's screens, in one place. A higher order covers a lower one;
// at equal orders the later node in the tree is on top. Orders only compare within one screen,
// so the menu and the play screen each have their own ladder.

namespace tess {

// The menu scene, back to front.
namespace UiLayer {
inline constexpr int Background = 0;
inline constexpr int Decor = 10;
inline constexpr int Panel = 20;
inline constexpr int Button = 30;
inline constexpr int ButtonIcon = 32;
inline constexpr int Caption = 34;
inline constexpr int Shade = 100;
inline constexpr int Popup = 110;
inline constexpr int PopupButton = 120;
inline constexpr int PopupIcon = 122;
inline constexpr int PopupCaption = 124;
// Notices stand over everything, popups included.
inline constexpr int Toast = 200;
// The screens of the outside services, over any scene: the leaderboard, then the advertisement
// banner, then a full-screen advertisement over everything.
inline constexpr int ServiceScreen = 300;
inline constexpr int AdBanner = 400;
inline constexpr int AdCard = 500;
}  // namespace UiLayer

// The level map of the menu scene: a screen of its own over the home panel (and its shade), under
// the notices.
namespace MapLayer {
inline constexpr int Backdrop = 100;
inline constexpr int Path = 104;
inline constexpr int Halo = 106;
inline constexpr int Button = 108;
inline constexpr int Face = 109;
inline constexpr int Star = 110;
inline constexpr int Number = 111;
inline constexpr int Avatar = 114;
inline constexpr int Header = 118;
inline constexpr int HeaderButton = 120;
inline constexpr int HeaderIcon = 122;
inline constexpr int Title = 124;

static_assert(UiLayer::Shade <= Backdrop && Title < UiLayer::Toast);
}  // namespace MapLayer

// The play scene, back to front.
namespace PlayLayer {
inline constexpr int Backdrop = -20;
// The bars, the tray's art and the banner strip; decor drawn on them.
inline constexpr int Panel = -10;
inline constexpr int PanelDecor = -8;
// The board's own opaque background: cells that pop in one by one never show the backdrop.
inline constexpr int BoardPanel = -1;
// The cells draw their layers (background, cell, item, countdown, overlay, hint, grey-out;
// CellDrawOrder in cells/cell_displays.h) between these two.
inline constexpr int BoardFirst = 0;
inline constexpr int BoardLast = 9;
// Markers under a cell's items, items on their way along a column, and the frame around the
// board, all within the board's band.
inline constexpr int BoardMarker = 1;
inline constexpr int BoardFrame = 5;
// The joins inside a hole's corners, over a neighbour's band that runs past them.
inline constexpr int BoardFrameJoin = BoardFrame + 1;
inline constexpr int BoardFlight = 6;
// The keyboard player's cursor, over the board's band; the outline of the piece the keys chose,
// behind the tray pieces.
inline constexpr int KeyboardCursor = 10;
inline constexpr int KeyboardChoice = 11;
// The tray: the pieces, then the booster's turn effect over them (frame, badge, icon).
inline constexpr int TrayPiece = 12;
inline constexpr int TrayEffect = 13;
inline constexpr int TrayEffectTop = TrayEffect + 2;
// The bars' buttons and texts.
inline constexpr int Button = 20;
inline constexpr int ButtonIcon = 22;
inline constexpr int Caption = 24;
// Effects over the board and the bars: block breaks, spawn sparkles, the quest icons' star
// burst, the score that floats up from a clear.
inline constexpr int Effect = 26;
inline constexpr int QuestEffect = 30;
inline constexpr int FloatingScore = 32;
// A lesson's overlay and pointing hand, over the board, the tray and the buttons they point at.
inline constexpr int TutorialOverlay = 38;
inline constexpr int TutorialHand = 40;
// A piece in hand is drawn over everything of the play screen but the popups.
inline constexpr int DraggedPiece = 70;
// The popups stand from here up (PlayPopupDepth, ChallengePopupDepth).
inline constexpr int PopupFirst = 80;

static_assert(PanelDecor < BoardPanel && BoardPanel < BoardFirst && BoardLast < TrayPiece);
static_assert(BoardLast < KeyboardCursor && KeyboardCursor < KeyboardChoice && KeyboardChoice < TrayPiece);
static_assert(TrayEffectTop < Button && Caption < Effect && FloatingScore < DraggedPiece);
static_assert(FloatingScore < TutorialOverlay && TutorialHand < DraggedPiece && DraggedPiece < PopupFirst);
}  // namespace PlayLayer

// How deep a popup of the play scene lies: its drawing order and its pick priority. Popups can
// stand on one another (the quit question over the game-over popup, the rate popup over it),
// so each kind has its own depth and the one on top takes every press, also over the buttons
// of the one below.
struct PopupDepth {
    int order;  // the shade; the card, buttons and captions draw a few steps above it
    int pick;   // the shade; the buttons a step above it

    constexpr int Card() const { return order + 10; }
    constexpr int Button() const { return order + 20; }
    constexpr int Icon() const { return order + 22; }
    constexpr int Caption() const { return order + 24; }
    // Drawn over a popup's captions (the confetti of a new best).
    constexpr int Top() const { return order + 26; }
    constexpr int ButtonPick() const { return pick + 5; }
};

namespace PlayPopupDepth {
inline constexpr PopupDepth Pause{100, 50};
inline constexpr PopupDepth GameOver{100, 50};
inline constexpr PopupDepth Rate{140, 60};
inline constexpr PopupDepth QuitLevel{170, 70};
// The notice after a share stands over every popup.
inline constexpr int Notice = 200;

static_assert(Pause.Top() < Rate.order && Rate.Top() < QuitLevel.order && QuitLevel.Top() < Notice);
}  // namespace PlayPopupDepth

// How deep the Challenge popups lie: the goal popup over the board and under the pause menu; the
// win and lose popups where the Classic game-over popup lies; the tips panel over the win popup,
// which it replaces; the spotlight of a spent limit just under them.
namespace ChallengePopupDepth {
inline constexpr PopupDepth Goal{PlayLayer::PopupFirst, 40};
inline constexpr PopupDepth Spotlight{90, 45};
inline constexpr PopupDepth Victory{100, 50};
inline constexpr PopupDepth Lose{100, 50};
inline constexpr PopupDepth Updating{125, 56};
inline constexpr PopupDepth Tips{130, 58};

static_assert(Goal.order < Spotlight.order && Spotlight.order < Victory.order);
static_assert(Victory.order < Updating.order && Updating.order < Tips.order &&
              Tips.order < PlayPopupDepth::Rate.order);
}  // namespace ChallengePopupDepth

}  // namespace tess
