#pragma once

#include <concepts>
#include <limits>

namespace tess {

// `value + amount`, held at the type's limits instead of overflowing: a score or a counter of app
// starts that reaches the top of its type stays there rather than wrapping round to a negative
// number that would then be saved.
template <std::integral Number>
constexpr Number SaturatingAdd(Number value, Number amount) {
    Number sum{};
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

}  // namespace tess
