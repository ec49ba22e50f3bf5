#pragma once

#include <string>
#include <vector>

namespace tess {

// One thing wrong with a level: the field it is in (a level field's name, "board", or a path
// such as "layers.LevelIceNormal" or "LstTutorial[0].startBlock") and what is wrong, in words a
// level designer can act on.
struct LevelProblem {
    std::string field;
    std::string message;
};
using LevelProblems = std::vector<LevelProblem>;

// "field: message", or the message alone when no field is named.
std::string Describe(const LevelProblem& problem);
// Every problem so, joined by "; ".
std::string Describe(const LevelProblems& problems);

}  // namespace tess
