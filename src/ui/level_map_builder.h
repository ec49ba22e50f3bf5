#pragma once

namespace tess {

class PanelLevelMap;
class Scene;

// Builds the menu's level map, hidden: a backdrop that swallows presses meant for the home panel,
// the header with its back button, the avatar, and the scrolled content where the panel builds
// the buttons of the levels in view (1 to `levelCount`) along a winding path of dots as it needs
// them. Returns the panel's controller.
PanelLevelMap& BuildLevelMap(Scene& scene, int levelCount);

}  // namespace tess
