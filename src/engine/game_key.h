#pragma once

#include <optional>
#include <string_view>

namespace tess {

// The keys a front end reports to the game, by what they do rather than by a keyboard's
// layout: the desktop maps the arrow keys, 1 to 3, Tab, R, Enter, Space and Escape onto these,
// and a recording or a scenario names them. Kept to what the game has a use for.
enum class GameKey {
    Left,
    Right,
    Up,
    Down,
    Piece1,  // choose tray piece 1 (the left one)
    Piece2,
    Piece3,
    NextPiece,  // the next tray piece after the chosen one
    Rotate,     // turn the chosen piece while the rotation booster is armed
    Place,      // put the chosen piece where the cursor is
    Back,       // the platform's back action
};

// The arrows, which move the cursor and may repeat while held.
inline bool IsCursorKey(GameKey key) {
    return key == GameKey::Left || key == GameKey::Right || key == GameKey::Up || key == GameKey::Down;
}

// The name of a key in recordings and scenarios ("Left", "Piece1", "Place", ...).
const char* GameKeyName(GameKey key);
// The key of that name, or nothing for a name that is not one.
std::optional<GameKey> GameKeyFromName(std::string_view name);

}  // namespace tess
