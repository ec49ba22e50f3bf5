#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace tess {

// One state of an animator: how long it lasts, what it does to the node at a normalised
// time, and events that call a named operation of the node's components at a set time.
struct AnimatorState {
    struct Event {
        float time;  // seconds from the state's start
        std::string operation;
    };
    std::string name;
    float length = 1;
    bool loop = false;
    std::function<void(Node&, float normalized)> apply;
    std::vector<Event> events;
};

// Plays named states, as the scene editor's animators do. Play() starts a state from a
// normalised time; a state that does not loop rests at its end.
class Animator : public Component {
public:
    void AddState(AnimatorState state);
    // Starts `state` at `normalizedTime` (0 start, 1 end). Unknown names are logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const;
    bool HasState(const std::string& state) const;
    // Playback speed; a change takes effect at the next Play for an animator resting at its end.
    float speed = 1;

    void Update() override;

private:
    static constexpr size_t kNoState = static_cast<size_t>(-1);
    size_t IndexOf(const std::string& state) const;
    // Calls the events of the current state crossed between `before` and `after`; true when
    // one of them switched the state.
    bool CallCrossedEvents(const AnimatorState& state, float before, float after);
    std::vector<AnimatorState> states_;
    std::string current_;
    // The current state, looked up by name once when it is played (and again when states are
    // added), not every frame.
    size_t currentIndex_ = kNoState;
    float time_ = 0;
};

}  // namespace tess
