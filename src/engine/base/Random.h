#pragma once

#include <cstdint>

namespace engine {

/// A small generator whose numbers depend on its seed alone, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next();
    /// A whole number from 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count);
    /// A whole number from `first` to `last`, both included.
    int from(int first, int last) { return first + below(last - first + 1); }
    /// A real number from `low` up to `high`.
    float between(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace engine
