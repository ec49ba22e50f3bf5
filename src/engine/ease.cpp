/*
 * Computes each easing curve as a closed formula that runs from 0 at t = 0 to 1 at t = 1, up to
 * rounding. Progress is not clamped here.
 */
#include "engine/ease.h"

#include <cmath>

namespace tess {

float Evaluate(Ease ease, float t) {
    constexpr float kBack = 1.70158f;  // the usual overshoot of back eases
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // Two parabolas that meet at 0.5; t = 0.75 gives -1 + 2.5 * 0.75 = 0.875.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutSine:
            return -0.5f * (std::cos(3.14159265f * t) - 1);
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1;
            // Overshoots before settling: t = 0.5 gives about 1.088.
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
    }
    return t;
}

}  // namespace tess
