#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The nearest int. A stored number may be anything, so sums with one are made in 64 bits and brought back by this.
constexpr int saturated(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// A sum that stops at the ends of an int's range.
constexpr int saturatedSum(std::int64_t first, std::int64_t second) { return saturated(first + second); }

}  // namespace game
