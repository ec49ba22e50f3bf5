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
    float speed = 1;

    void Update() override;

private:
    const AnimatorState* Find(const std::string& state) const;
    std::vector<AnimatorState> states_;
    std::string current_;
    float time_ = 0;
};

}  // namespace tess
