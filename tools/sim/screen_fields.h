#pragma once

#include <nlohmann/json.hpp>

namespace tess {
class GameplayControl;
}

namespace tess::sim {

// What the player sees of the play scene that the game's rules do not hold: per cell the
// placement preview (the faded block, a completed line's recolouring, a clear-block's marks), the hint, the
// appear wave (scale, background shown) and the greying of a lost game; the top bar's shown score (which
// counts up to the real one) and the floating bonus text; the dragged piece and where it is; the tints of the
// tray pieces and of placed blocks; the pause flag. Cells are listed only where something differs from a cell
// at rest, so a snapshot stays short.
nlohmann::ordered_json ScreenFieldsJson(const GameplayControl& controller);

}  // namespace tess::sim
