#pragma once

#include "bake/Manifest.h"
#include "bake/Sources.h"

#include <functional>

namespace bake {

/// All that the manifests make, for a rule that refers to other assets.
struct Catalogue {
    /// Whether some rule makes this asset.
    std::function<bool(const std::string& output)> has;
    /// The content of an asset that some rule makes.
    std::function<std::string(const std::string& output)> read;
};

/// How one rule's assets are made. Every bake draws up all recipes, so the slow work belongs in `make`.
struct Recipe {
    /// The assets' paths.
    std::vector<std::string> outputs;
    /// All that the assets depend on: sources and options. `make` runs only for ingredients that were never baked.
    std::string ingredients;
    /// Gives the content of each output, in their order. It runs on any thread.
    std::function<std::vector<std::string>()> make;
    /// Optional: fails if the rule refers to an asset that is missing. It runs on every bake.
    std::function<void(const Catalogue&)> check;
};

}  // namespace bake
