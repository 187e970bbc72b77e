#pragma once

#include <algorithm>
#include <cstdlib>

/// How often a test that plays by chance goes round, each time with a new seed: once, or PELMARIN_ROUNDS times.
inline int roundsToPlay() {
    const char* rounds = std::getenv("PELMARIN_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 1;
}
