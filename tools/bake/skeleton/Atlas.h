#pragma once

#include "bake/drawing/Pixels.h"

#include <vector>

namespace bake {

/// Several pictures, trimmed and packed into one.
struct Atlas {
    /// One picture's place, in units: two pixels each.
    struct Region {
        /// What was cut from the picture: all that is painted, and a clear rim.
        Area cut;
        /// Where it lies in the atlas.
        Area place;
    };

    /// At double density, as the pictures were.
    engine::Image image;
    /// In the pictures' order.
    std::vector<Region> regions;

    static Atlas pack(const std::vector<engine::Image>& pictures);
};

}  // namespace bake
