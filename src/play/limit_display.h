#pragma once

#include <string>

namespace tess {

class Node;
struct NodeTemplate;

// The time and move counters of the top bar as the limits drive them: an effect spawned on the
// counter (as its child, so it moves with the bar), and the counter's animator state, the
// resting "Normal_TextTimeMove" or the pulsing "Warning_TextTimeMove". Both do nothing where the
// scene lacks the effect or the state.
Node* SpawnLimitEffect(const NodeTemplate& effect, Node& counter);
void PlayLimitAnimation(Node& counter, const std::string& state);

}  // namespace tess
