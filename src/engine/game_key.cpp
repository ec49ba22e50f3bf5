/*
 * Translates keys to names and back through one table: key to name indexes it by the enumerator's
 * value, name to key scans it, and a compile-time check holds the table in enumeration order.
 */
#include "engine/game_key.h"

#include <array>
#include <utility>

namespace tess {
namespace {

constexpr std::array<std::pair<GameKey, const char*>, 11> kKeyNames = {{
    {GameKey::Left, "Left"},
    {GameKey::Right, "Right"},
    {GameKey::Up, "Up"},
    {GameKey::Down, "Down"},
    {GameKey::Piece1, "Piece1"},
    {GameKey::Piece2, "Piece2"},
    {GameKey::Piece3, "Piece3"},
    {GameKey::NextPiece, "NextPiece"},
    {GameKey::Rotate, "Rotate"},
    {GameKey::Place, "Place"},
    {GameKey::Back, "Back"},
}};

constexpr bool NamesFollowTheEnumeration() {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (static_cast<size_t>(kKeyNames[i].first) != i) return false;
    }
    return true;
}
static_assert(NamesFollowTheEnumeration(), "kKeyNames must be in GameKey order");

}  // namespace

const char* GameKeyName(GameKey key) {
    const auto index = static_cast<size_t>(key);
    // A negative value becomes a huge size_t, so one bound check covers both ends; value 11 gives
    // "?", which GameKeyFromName turns into nothing.
    return index < kKeyNames.size() ? kKeyNames[index].second : "?";
}

std::optional<GameKey> GameKeyFromName(std::string_view name) {
    for (const auto& [key, keyName] : kKeyNames) {
        if (name == keyName) return key;
    }
    return std::nullopt;
}

}  // namespace tess
