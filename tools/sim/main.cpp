// tessellia-sim: the game run headless from scenario files, and the autoplay bot. See
// docs/scenarios.md.
#include <iostream>
#include <string>
#include <vector>

#include "sim/game_adapter.h"
#include "sim/sim_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tess::sim::RunSimCommand(arguments, tess::sim::MakeGameAdapter, std::cin, std::cout, std::cerr);
}
