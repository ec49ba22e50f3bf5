#pragma once

namespace tess {

// Easing curves of tweens. OutQuad is the tween library's default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack };

// Maps linear progress t in [0, 1] onto the curve.
float Evaluate(Ease ease, float t);

}  // namespace tess
