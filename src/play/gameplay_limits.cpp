// The move and time limits of a Challenge level. No limit is counted: a move costs nothing.
#include "play/gameplay_control.h"

namespace tess {

void GameplayControl::SpendMove() {}

}  // namespace tess
