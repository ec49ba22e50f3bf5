#pragma once

#include "ui/popup_card.h"

namespace tess {

// How deep the Challenge popups lie (see PopupDepth): the goal popup over the board and under
// the pause menu; the win and lose popups where the Classic game-over popup lies; the tips
// panel over the win popup, which it replaces; the spotlight of a spent limit just under them.
namespace ChallengePopupDepth {
inline constexpr PopupDepth Goal{80, 40};
inline constexpr PopupDepth Spotlight{90, 45};
inline constexpr PopupDepth Victory{100, 50};
inline constexpr PopupDepth Lose{100, 50};
inline constexpr PopupDepth Updating{125, 56};
inline constexpr PopupDepth Tips{130, 58};
}  // namespace ChallengePopupDepth

}  // namespace tess
