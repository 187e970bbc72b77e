#include "engine/base/Random.h"

namespace engine {

std::uint64_t Random::next() {
    // Counts in steps of the golden ratio, and stirs the count until every bit depends on every other.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0; }

float Random::between(float low, float high) {
    constexpr int kFloatBits = 24;
    const float fraction = static_cast<float>(next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return low + (high - low) * fraction;
}

}  // namespace engine
