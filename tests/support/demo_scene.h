#pragma once

#include <string>
#include <vector>

namespace tess {

class Engine;
class Resources;

// The name under which RegisterDemoScene registers the demo.
inline constexpr const char* kDemoSceneName = "demo";

// A still picture of what the game's screens are made of, for the front end's tests and
// benchmarks: a 10 x 10 board with its frame, placed blocks of every colour, a cake, a tray of
// three pieces, every board item of the sprite index in a gallery above the board, and the
// title. It exercises sprites, drawing order, tints, scaling and text on every sprite the
// board can show, which no single screen of the game does. Not part of the game.
void RegisterDemoScene(Engine& engine);

// The sprite names the index marks as board items, in index order (the gallery's contents).
std::vector<std::string> BoardItemSprites(const Resources& resources);

}  // namespace tess
