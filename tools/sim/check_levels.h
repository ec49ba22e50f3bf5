#pragma once

#include <ostream>
#include <string>

namespace tess::sim {

// tessellia-sim --check-levels [DIR]: reads every level file of DIR (the shipped content's
// levels/ when empty) with the game's own loader and rules, prints one line per broken file
// (the file, then each field at fault and what is wrong with it) and a closing count, and
// returns 1 when any file is broken, 0 when all pass, 2 when the folder cannot be read.
int RunCheckLevels(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace tess::sim
