#include "tutorial/tip_stories.h"

namespace tess {
namespace {

TipStory Story(int number, std::array<const char*, kTipRows> board) {
    TipStory story;
    story.number = number;
    story.board = board;
    return story;
}

TipStory Focused(TipStory story, int x, int y) {
    story.focusX = x;
    story.focusY = y;
    return story;
}

TipStory Listed(TipStory story, TipLineList list) {
    story.list = list;
    return story;
}

std::array<TipStory, kTipCount> MakeStories() {
    std::array<TipStory, kTipCount> stories;
    // 1: a row through a stone is full and still stays.
    TipStory noLine = Focused(Story(1, {"......", "......", "B.....", "BBXBpp", "BB.B.B"}), 2, 3);
    noLine.nope = true;
    noLine.end = 3.2f;
    stories[0] = noLine;
    // 2 to 4: the bombs of the board go off when their line clears.
    stories[1] = Focused(Story(2, {"......", "......", ".xxx..", "xxSxyy", ".xxx.B"}), 2, 3);
    stories[2] = Focused(Story(3, {"..x...", "..x...", "B.x..B", "xxPxyy", "B.x.BB"}), 2, 3);
    stories[3] = Focused(Story(4, {"......", "......", "B....B", "xx3xyy", ".BxB.B"}), 2, 3);
    // 5: a full line breaks.
    stories[4] = Story(5, {"......", "......", ".B....", "LLllLL", "BB.BB."});
    // 6: the cats in the line are freed.
    stories[5] = Story(6, {"......", "......", "B.....", "cLcllc", "BB.BB."});
    // 7: a line across holes is full once its cells are.
    stories[6] = Listed(Story(7, {"......", "..__..", ".B__..", "TT__tt", "BB..BB"}), TipLineList::Tip7);
    // 8: one piece completes a row and a column at once.
    stories[7] = Listed(Story(8, {"....T.", "....T.", "B...T.", "TTTttT", "B.B.T."}), TipLineList::Tip8);
    // 9: big bubbles over the line burst.
    stories[8] = Story(9, {"......", "......", ".B....", "LgLllg", "BB.B.B"});
    // 10: the cake beside the line.
    stories[9] = Story(10, {"......", ".Kk...", ".kk...", "LLLllL", "BB.B.B"});
    // 11: the rocket in the line flies at a big bubble.
    TipStory rocket =
        Listed(Story(11, {"....G.", "......", "B.....", "TTRttT", "BB.B.B"}), TipLineList::Tip11);
    rocket.end = 3.9f;
    stories[10] = rocket;
    // 12: the brick beside the line.
    stories[11] = Story(12, {"......", "......", "..r...", "LLLllL", "BB.B.B"});
    // 13: the chocolate on a cell of the line (the same line cells as tip 11).
    stories[12] = Listed(Story(13, {"......", "......", ".B....", "TThttT", "BB.B.B"}), TipLineList::Tip11);
    // 14: a bomb in the line breaks the chain.
    stories[13] = Focused(Story(14, {"......", "..x...", "..x...", "LnPllL", "BBxB.B"}), 2, 3);
    // 15: the watermelon falls to its landing pad once the line under it breaks.
    TipStory melon = Story(15, {"......", "......", "..W...", "LLLllL", "BBmB.B"});
    melon.action2 = 2.55f;
    melon.end = 3.9f;
    stories[14] = melon;
    // 16: a column through a stone is full and still stays.
    TipStory noColumn = Focused(Story(16, {"...p..", "...p..", "..BX..", "B..B.B", "BB.B.B"}), 3, 2);
    noColumn.nope = true;
    noColumn.end = 3.2f;
    stories[15] = noColumn;
    // 17: the line breaks, the stone beside it stays.
    stories[16] = Focused(
        Listed(Story(17, {"......", "......", "..X...", "TTTttT", "BB.B.B"}), TipLineList::Tip17), 2, 2);
    // 18: a two-level big bubble loses one level.
    stories[17] = Story(18, {"......", "......", ".B....", "LVLllL", "BB.B.B"});
    return stories;
}

}  // namespace

const std::array<TipStory, kTipCount>& TipStories() {
    static const std::array<TipStory, kTipCount> stories = MakeStories();
    return stories;
}

std::string TipStateName(int number) {
    return "Tip" + std::to_string(number);
}

std::vector<std::string> ShippedClipTips() {
    // The fixed tips of the levels come first where a shipped level shows them: index 1 (level
    // 10) a plain line, 2 (level 11, a ring) a line across holes, 3 (level 12, stones) a row
    // through a stone, 4 (level 16, gaps) a row and a column at once, 5 (level 17, a frame of
    // stone) a stone that stays; index 0 (levels 69 and 106) a column through a stone.
    static constexpr int kOrder[kTipCount] = {16, 5, 7, 1, 8, 17, 2, 3, 4, 6, 9, 10, 11, 12, 13, 14, 15, 18};
    std::vector<std::string> clips;
    for (int number : kOrder) clips.push_back(TipStateName(number));
    return clips;
}

}  // namespace tess
