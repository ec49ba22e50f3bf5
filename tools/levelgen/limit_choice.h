#pragma once

#include <vector>

namespace tess::levelgen {

// The games of one measurement without a limit: how many were played, and the moves (or
// seconds) each won game took, in rising order.
struct WinSample {
    int games = 0;
    std::vector<double> wins;
    double Rate() const { return games == 0 ? 0 : static_cast<double>(wins.size()) / games; }
};

// The share of the sample's games that a limit lets the player win. A game won on its m-th
// placement needs a limit above m: the placement that spends the last move starts the loss at
// once, and the quest counters it raises land after it (the clearing and the flight to the quest
// icon take their time). Likewise a game won at t seconds needs time left at t.
double RateWithin(const WinSample& sample, double limit);

// The limit within which the share of the sample's games won is nearest to `rate`, at least
// `minimum`; 0 when the sample won nothing. Many games may be won in the same number of moves, so
// the limit one under is weighed too.
int LimitFor(const WinSample& sample, double rate, bool timed, int minimum);

}  // namespace tess::levelgen
