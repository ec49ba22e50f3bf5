#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

namespace tess {

void Animator::AddState(AnimatorState state) {
    if (state.length <= 0) state.length = 1e-3f;
    std::erase_if(states_, [&](const AnimatorState& s) { return s.name == state.name; });
    states_.push_back(std::move(state));
}

const AnimatorState* Animator::Find(const std::string& state) const {
    for (const auto& s : states_) {
        if (s.name == state) return &s;
    }
    return nullptr;
}

bool Animator::HasState(const std::string& state) const {
    return Find(state) != nullptr;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* found = Find(state);
    if (found == nullptr) {
        LogLine("Animator on " + node().name + " has no state " + state);
        return;
    }
    current_ = state;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * found->length;
    if (found->apply) found->apply(node(), time_ / found->length);
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = Find(current_);
    return state != nullptr ? time_ / state->length : 0.0f;
}

void Animator::Update() {
    const AnimatorState* state = Find(current_);
    if (state == nullptr) return;
    const float before = time_;
    float after = before + Engine::Get().time.deltaTime * speed;
    if (!state->loop) after = std::min(after, state->length);
    // Events whose time was crossed this frame, in time order.
    const std::string name = current_;
    const auto events = state->events;
    for (const auto& event : events) {
        const bool crossed =
            state->loop ? (std::fmod(event.time, state->length) > std::fmod(before, state->length) &&
                           std::fmod(event.time, state->length) <=
                               std::fmod(before, state->length) + (after - before))
                        : (event.time > before && event.time <= after) || (before == 0 && event.time == 0);
        if (crossed) node().SendMessage(event.operation);
        if (current_ != name) return;  // an event switched the state
    }
    const float length = state->length;
    time_ = state->loop && after >= length ? std::fmod(after, length) : after;
    if (state->apply) state->apply(node(), state->loop ? time_ / length : std::min(1.0f, time_ / length));
}

}  // namespace tess
