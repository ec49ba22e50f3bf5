/*
 * Fits the picture into the drawable area and converts points between the two coordinate systems,
 * which differ by the bars' offset and the direction of y.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace tess {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    Letterbox box;
    // Integer arithmetic so that a window of exactly 9:16 gets no bar at all.
    const int64_t widthForFullHeight = int64_t{drawableHeight} * kAspectWidth / kAspectHeight;
    // Full height is tried first. A 1920 x 1080 area gives 1080 * 9 / 16 = 607 wide, with x = 656;
    // the odd spare pixel goes to the right bar.
    if (widthForFullHeight <= drawableWidth) {
        box.height = drawableHeight;
        box.width = std::max<int>(static_cast<int>(widthForFullHeight), 1);
    } else {
        box.width = drawableWidth;
        box.height =
            std::max<int>(static_cast<int>(int64_t{drawableWidth} * kAspectHeight / kAspectWidth), 1);
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToEngineScreen(float drawableX, float drawableY) const {
    // y + height is the picture's bottom edge, the engine's zero; the same subtraction undoes
    // itself in the inverse below.
    return {drawableX - static_cast<float>(x), static_cast<float>(y + height) - drawableY};
}

Vec2 Letterbox::ToDrawable(Vec2 engineScreen) const {
    return {engineScreen.x + static_cast<float>(x), static_cast<float>(y + height) - engineScreen.y};
}

}  // namespace tess
