#pragma once

namespace tess {

// Work under way that will still change the board by itself: a rocket in the air, a blast's
// removal waiting out its stagger, the fit scan that follows a blast. The cells do not show it
// (a cell waiting for a blast still holds its block), so whoever must read the board settled (a
// test, the bot) waits until none is pending.
//
// A routine holds one for as long as its change is due. It lives in the routine's frame, so it
// also goes when the routine is stopped (the rocket despawned, the scene unloaded). The count is
// per thread: each thread runs a game of its own.
class PendingBoardChange {
public:
    PendingBoardChange();
    ~PendingBoardChange();
    PendingBoardChange(const PendingBoardChange&) = delete;
    PendingBoardChange& operator=(const PendingBoardChange&) = delete;
};

// How many changes of this thread's game are still to come.
int PendingBoardChanges();

}  // namespace tess
