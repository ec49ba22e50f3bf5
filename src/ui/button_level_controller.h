#pragma once

#include <cstdint>

#include "engine/component.h"

namespace tess {

class Button;
class Node;
class TextLabel;

// One button of the level map. It shows one of three faces, set by InitButton from the highest
// level reached (`LevelMax`): locked (above it: grey, a lock, no number, not pressable), current
// (equal to it: the number on the open face, no stars, and a halo) and passed (below it: the
// number and all stars). A press on an open face plays the level (`onPlay`).
class ButtonLevelController : public Component {
public:
    enum class Face { Locked, Current, Passed };

    Node* GroupStar = nullptr;  // every child is one star
    TextLabel* TextLevel = nullptr;
    Node* ImageActive = nullptr;  // the face of an open level
    Button* ButtonLevel = nullptr;
    std::int32_t Level = 0;
    // Our scene's own: the halo behind the level being played now.
    Node* Halo = nullptr;

    // Sets the button up for `level` against the save record's LevelMax (1 without a record).
    void InitButton(std::int32_t level);
    void InitButton(std::int32_t level, std::int32_t levelMax);
    Face CurrentFace() const { return face_; }

private:
    Face face_ = Face::Locked;
};

}  // namespace tess
