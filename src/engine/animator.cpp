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
    if (!current_.empty()) currentIndex_ = IndexOf(current_);
    WakeUp();
}

size_t Animator::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) return i;
    }
    return kNoState;
}

bool Animator::HasState(const std::string& state) const {
    return IndexOf(state) != kNoState;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const size_t index = IndexOf(state);
    if (index == kNoState) {
        LogLine("Animator on " + node().name + " has no state " + state);
        return;
    }
    current_ = state;
    currentIndex_ = index;
    WakeUp();
    const AnimatorState& found = states_[index];
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * found.length;
    if (found.apply) found.apply(node(), time_ / found.length);
}

float Animator::NormalizedTime() const {
    return currentIndex_ != kNoState ? time_ / states_[currentIndex_].length : 0.0f;
}

bool Animator::CallCrossedEvents(const AnimatorState& state, float before, float after) {
    // Copies: an event may add states, which moves them.
    const std::string name = current_;
    const auto events = state.events;
    const bool loop = state.loop;
    const float length = state.length;
    for (const auto& event : events) {
        const bool crossed =
            loop ? (std::fmod(event.time, length) > std::fmod(before, length) &&
                    std::fmod(event.time, length) <= std::fmod(before, length) + (after - before))
                 : (event.time > before && event.time <= after) || (before == 0 && event.time == 0);
        if (crossed) node().SendMessage(event.operation);
        if (current_ != name) return true;
    }
    return false;
}

void Animator::Update() {
    if (currentIndex_ == kNoState) {
        SleepUntilShown({});  // nothing to play until Play
        return;
    }
    const AnimatorState* state = &states_[currentIndex_];
    const float before = time_;
    // Resting at the end of a state that does not loop and applies nothing: no event can be
    // crossed and nothing changes until the next Play, which is where most animators (a placed
    // block's) spend their time, so the animator rests from the frame until then.
    if (!state->loop && before >= state->length && !state->apply && speed >= 0) {
        SleepUntilShown({});
        return;
    }
    float after = before + Engine::Get().time.deltaTime * speed;
    if (!state->loop) after = std::min(after, state->length);
    if (!state->events.empty()) {
        if (CallCrossedEvents(*state, before, after)) return;  // an event switched the state
        if (currentIndex_ == kNoState) return;
        state = &states_[currentIndex_];
    }
    const float length = state->length;
    time_ = state->loop && after >= length ? std::fmod(after, length) : after;
    if (state->apply) state->apply(node(), state->loop ? time_ / length : std::min(1.0f, time_ / length));
}

}  // namespace tess
