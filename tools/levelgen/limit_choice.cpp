#include "levelgen/limit_choice.h"

#include <algorithm>
#include <cmath>

namespace tess::levelgen {

double RateWithin(const WinSample& sample, double limit) {
    const auto won =
        std::count_if(sample.wins.begin(), sample.wins.end(), [&](double m) { return m < limit; });
    return sample.games == 0 ? 0 : static_cast<double>(won) / sample.games;
}

int LimitFor(const WinSample& sample, double rate, bool timed, int minimum) {
    if (sample.wins.empty()) return 0;
    const int wanted = std::max(1, static_cast<int>(std::lround(rate * sample.games)));
    const size_t index = static_cast<size_t>(std::min<int>(wanted, static_cast<int>(sample.wins.size())) - 1);
    // The smallest limit that still wins the game at `index`; a time limit keeps a second more,
    // for the clock's tick.
    const double value = sample.wins[index];
    int limit = static_cast<int>(timed ? std::ceil(value) + 1 : std::floor(value) + 1);
    if (!timed && std::abs(RateWithin(sample, limit - 1) - rate) < std::abs(RateWithin(sample, limit) - rate))
        --limit;
    return std::max(minimum, limit);
}

}  // namespace tess::levelgen
