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

/// A moment that many seconds after another, which stops at the ends of time. Stored times may be anything, too.
constexpr std::int64_t saturatedLater(std::int64_t moment, std::int64_t seconds) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (seconds > 0 && moment > Limits::max() - seconds) return Limits::max();
    if (seconds < 0 && moment < Limits::min() - seconds) return Limits::min();
    return moment + seconds;
}

/// The seconds from one moment to another, which stop at the ends of 64 bits.
constexpr std::int64_t saturatedSecondsBetween(std::int64_t from, std::int64_t to) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The earliest moment of all has no opposite; from it, only a moment before 0 is a sum that fits.
    if (from == Limits::min()) return to >= 0 ? Limits::max() : to - from;
    return saturatedLater(to, -from);
}

}  // namespace game
