#pragma once

namespace tess {

class PanelLevelMap;
class Scene;

// Builds the menu's level map, hidden: a backdrop that swallows presses meant for the home panel,
// the header with its back button, and one button per level (1 to `levelCount`) along a winding
// path of dots, with the avatar. Returns the panel's controller.
PanelLevelMap& BuildLevelMap(Scene& scene, int levelCount);

}  // namespace tess
