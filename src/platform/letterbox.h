#pragma once

#include "engine/math.h"

namespace tess {

// The design canvas the art is made for: sprite sizes in the index and scripted pointer positions
// are in its pixels, and a picture of any size shows the whole of it.
inline constexpr int kDesignCanvasWidth = 1080;
inline constexpr int kDesignCanvasHeight = 1920;

// Where the game's 9:16 picture sits inside the window's drawable area (a desktop window, a
// browser canvas), in drawable pixels with the origin at the top left. The rest is bars. The engine's screen
// is this rectangle: its size is engine.screen and its bottom-left corner is the engine's origin.
struct Letterbox {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    // The largest 9:16 rectangle centred in a drawable area of this size (at least 1 x 1).
    static Letterbox Fit(int drawableWidth, int drawableHeight);

    // A drawable pixel (top-left origin, y down) as an engine screen position (bottom-left
    // origin of the picture, y up). Points in the bars fall outside [0, width] x [0, height].
    Vec2 ToEngineScreen(float drawableX, float drawableY) const;
    // The other way round: an engine screen position as a drawable pixel.
    Vec2 ToDrawable(Vec2 engineScreen) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace tess
