/*
 * Keeps a per-thread count that rises and falls with the objects' lifetimes; zero means nothing is
 * pending.
 */
#include "cells/pending_board_change.h"

namespace tess {
namespace {

thread_local int pendingBoardChanges = 0;

}  // namespace

PendingBoardChange::PendingBoardChange() {
    ++pendingBoardChanges;
}

PendingBoardChange::~PendingBoardChange() {
    --pendingBoardChanges;
}

int PendingBoardChanges() {
    return pendingBoardChanges;
}

}  // namespace tess
