#pragma once

#include <string>
#include <vector>

namespace tess {

class Engine;
class Resources;

// The name under which RegisterDemoScene registers the demo.
inline constexpr const char* kDemoSceneName = "demo";

// A still picture of what the game's screens are made of, shown by the desktop build until the
// game's own scenes exist: a 10 x 10 board with its frame, placed blocks of every colour, a
// cake, a tray of three pieces, every board item of the sprite index in a gallery above the
// board, and the title. It exercises sprites, drawing order, tints, scaling and text.
void RegisterDemoScene(Engine& engine);

// The sprite names the index marks as board items, in index order (the gallery's contents).
std::vector<std::string> BoardItemSprites(const Resources& resources);

}  // namespace tess
