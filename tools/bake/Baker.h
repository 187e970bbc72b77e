#pragma once

#include "bake/Manifest.h"

namespace bake {

/// What to bake, and where.
struct Order {
    Path art;
    Path assets;
    /// Keeps all that was ever baked, under its ingredients' fingerprint. Bakes that run at once may share it.
    Path cache;
    /// Only the manifests below these folders of `art`.
    std::vector<Path> only = {"."};
    unsigned threads = 1;
};

/// What came of a bake.
struct Report {
    /// The assets of the chosen manifests, in their rules' order.
    std::vector<std::string> outputs;
    int rules = 0;
    /// How many of the rules were not in the cache.
    int made = 0;
    std::vector<Problem> problems;
};

/// Brings the assets up to date, and removes those that no rule makes any more. A bad rule does not stop the others.
Report bakeAssets(const Order& order);

}  // namespace bake
