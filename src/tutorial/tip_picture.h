#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "tutorial/tip_stories.h"

namespace tess {

class Node;
class SpriteRenderer;
class TipsController;

// The picture of the tips panel: a small board, the spot below it where a piece waits, the
// hand, and the cells and objects of the eighteen stories (TipStories), all built once. The
// states of the panel's animator pose it at each moment of their story: which cells show, where
// the piece and the hand are, what shrinks away at the tip's action. The tips panel's
// operations, called by the states' events, show and hide the story's objects and spawn its
// effects; the pose never touches those objects' visibility.
class TipPicture : public Component {
public:
    static constexpr float kCell = 1.05f;

    // Lays the picture out as tip `number` (1 to 18) stands `seconds` after its start.
    void Pose(int number, float seconds);

    // Where the piece of a story waits below the board, and where cell [x, y] lies, in the
    // picture's own units.
    static Vec3 TraySpot();
    static Vec3 CellSpot(float x, float y);

    struct Actor {
        Node* node = nullptr;
        Vec3 rest{};
        bool fromDrop = false;  // shown once the piece has landed
        bool breaks = false;    // shrinks away at the action
        bool inLine = false;    // shakes when a line of a "nope" story is full
    };
    struct StoryParts {
        Node* set = nullptr;
        Node* piece = nullptr;
        Vec3 pieceTarget{};
        Vec3 focus{};
        bool hasFocus = false;
        std::vector<Actor> actors;
        std::vector<bool> holes;  // by cell, X-major
        Node* cross = nullptr;
        Node* stone = nullptr;  // the stone of a story whose stone stays
        Node* melon = nullptr;
        Vec3 melonFrom{}, melonTo{};
    };

    std::array<StoryParts, kTipCount> stories;
    std::vector<Node*> background;  // the cells, X-major
    std::vector<Node*> lineNodes;   // every node of the line lists, shared between stories
    Node* hand = nullptr;
    SpriteRenderer* handPress = nullptr;
    SpriteRenderer* handOpen = nullptr;

private:
    void PoseHand(const TipStory& story, const StoryParts& parts, float seconds);
};

// Builds the picture under `parent`, gives `tips` its picture objects and effect lift, and gives
// the animator on `tips`'s node (added when missing) one state per story, with the events that
// call the tips' operations. Drawn from order `order` up.
TipPicture& BuildTipPicture(Node& parent, TipsController& tips, int order);

}  // namespace tess
