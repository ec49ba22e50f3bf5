#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace tess {

// Stands in for a skeletal-animation player: named animations with durations, played on
// track 0, looping or queued after the current one, with a time scale (0 freezes it).
// Drawing is left to a sprite on the same node; this component keeps the timeline that the
// game's logic waits on, and reports each animation's end.
class SkeletonAnimation : public Component {
public:
    std::string skeletonData;  // which character (skin set)
    std::string skin;
    std::vector<std::pair<std::string, float>> animations;  // name and duration in seconds
    float timeScale = 1;
    std::function<void(const std::string&)> onComplete;

    // Plays `animation` now on `track` (only track 0 is kept).
    void SetAnimation(int track, const std::string& animation, bool loop);
    // Plays `animation` after the current one ends (plus `delay`), or after `delay` when nothing
    // plays; the track time counts up from -delay meanwhile.
    void AddAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    const std::string& CurrentAnimation() const { return current_.name; }
    float TrackTime() const { return current_.time; }
    float Duration(const std::string& animation) const;

    void Update() override;

private:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
        float time = 0;
    };
    std::vector<Entry> queue_;
    Entry current_;
};

}  // namespace tess
