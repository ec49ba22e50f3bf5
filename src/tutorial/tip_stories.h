#pragma once

#include <array>
#include <string>
#include <vector>

namespace tess {

// The eighteen picture stories of the tips panel, as data. Each plays on a small board of
// kTipColumns x kTipRows cells: the hand picks a piece up from below the board, drops it where it
// completes a line, points at what is about to go off, and the tip's action breaks what the tip
// is about. One table of cell codes per tip, top row first:
//
//   .  an empty cell            _  no cell (a hole)
//   B  a block that stays       X  a stone, which nothing breaks
//   L  a block of the shared line row (LstTransBlock), broken by the action
//   T  a block of the tip's own line list (see `list`), broken by the action
//   x  a block the blast of a booster takes away (the picture's own break)
//   l, t, y, p  the cells the dropped piece fills: as L, T and x, or (p) staying
//   c  a cat in a bubble (DogTips6)          g  a big bubble over a line block (BubbleBigTips9)
//   K  the cake, over this cell and the three right of and below it (k) (CakeCreamTips10)
//   R  a rocket in the line (ObjectTips11[0])  G  the big bubble it flies at (ObjectTips11[1])
//   r  a brick (BrickTips12)    h  chocolate on a line cell (Chocolate1Tips13)
//   n  a chain on a line block (ChainIronTips14)   W  a watermelon (ObjectTips15[0])
//   m  the landing pad the watermelon falls to     V  a two-level big bubble (BubbleBigLv2Tips18)
//   S, P, 3  a 3 x 3 bomb, a row-and-column bomb, a three-way rocket (broken by the blast)
inline constexpr int kTipColumns = 6;
inline constexpr int kTipRows = 5;
inline constexpr int kTipCount = 18;

// The row of the shared line list LstTransBlock.
inline constexpr int kSharedLineRow = 3;

// The moments of every story, in seconds from its start.
namespace TipTime {
inline constexpr float Press = 0.35f;   // the hand presses the piece
inline constexpr float Lift = 0.45f;    // and starts dragging it
inline constexpr float Drop = 1.35f;    // the piece lands on the board
inline constexpr float Point = 1.6f;    // the hand has moved on to what goes off
inline constexpr float Shrink = 0.15f;  // how long a broken cell takes to vanish
}  // namespace TipTime

// Which of the tips panel's own line lists the T and t cells of a story stand for.
enum class TipLineList { None, Tip7, Tip8, Tip11, Tip17 };

struct TipStory {
    int number = 0;  // 1 to 18: the SetInfoTips and TipAction operations it calls
    std::array<const char*, kTipRows> board{};
    TipLineList list = TipLineList::None;
    // Where the hand points after the drop; booster effects appear at the hand. -1: it stays
    // where it dropped the piece.
    int focusX = -1, focusY = -1;
    float action = 1.8f;  // TipNAction (tips 1 and 16 have none)
    float action2 = -1;   // Tip15Action2
    float end = 3.4f;     // TipsOnComplete
    // Nothing breaks: the full line shakes and a cross marks the stone at the focus.
    bool nope = false;
};

// The stories by tip number: entry k is tip k + 1.
const std::array<TipStory, kTipCount>& TipStories();

// The animator state of tip `number`: "Tip1" ... "Tip18".
std::string TipStateName(int number);

// The tip states in the order of the panel's ClipTips: an index of the level table shows the
// tip at that place (see docs/tips.md).
std::vector<std::string> ShippedClipTips();

}  // namespace tess
