#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content_error.h"
#include "engine/math.h"
#include "platform/letterbox.h"

namespace tess {

// A scripted press, move or release of the primary pointer, for a front end run that must give
// the same frames every time: the desktop's screenshot mode plays one, and the browser test
// sends the same script as the browser's own pointer events. The position is in pixels of the
// 1080 x 1920 design picture, top-left origin, y down, so one script fits any window size.
struct InputEvent {
    enum class Kind { Down, Move, Up };
    int frame = 1;  // the 1-based frame before whose simulation the event arrives
    Kind kind = Kind::Down;
    Vec2 design;
};

// Caps that keep a wrong file from becoming an endless run.
inline constexpr size_t kMaxInputEvents = 100'000;
inline constexpr int kMaxInputFrame = 1'000'000;

// Reads a script: a JSON object {"events": [{"frame": 30, "down": [540, 1500]}, ...]} whose
// events each name one of "down", "move" or "up" with a position, in frame order. Anything else
// (a frame out of order or past the cap, a position that is not two numbers on or near the
// picture) is an error naming the event.
LoadResult<std::vector<InputEvent>> ParseInputScript(std::string_view text, const std::string& fileName);

// The design position as a drawable pixel of this picture, rounded to a whole pixel (half up), so
// that a browser, whose pointer events may carry whole pixels only, gets the very same position.
Vec2 DesignToDrawable(Vec2 design, const Letterbox& picture);

}  // namespace tess
