#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a particle file says. The keys are explained in docs/workshop.md.
struct ParticleFile {
    static constexpr float kForever = std::numeric_limits<float>::infinity();

    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Values that are spread evenly over a particle's life.
    struct Curve {
        std::vector<float> values;

        float at(float progress) const;
    };

    // When particles are born.
    int burst = 0;
    float rate = 0;
    float seconds = 0;
    Range life{1, 1};
    bool removesItself = true;

    // Where they go.
    Size area;
    Range angle{0, 360};
    Range radius;
    bool followsEmitter = false;
    /// A radial emitter's particles circle it; the others fly and fall.
    bool radial = false;
    Range endRadius;
    Range orbit;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;

    // How they look.
    std::vector<std::string> pictures;
    std::vector<Color> tints{kWhite};
    bool additive = false;
    Range size{20, 20};
    Curve grow{{1}};
    Curve fade{{1, 1, 0}};
    Range rotation;
    Range spin;
    Range flutter;

    /// The time by which the last particle has gone.
    float lifetime() const { return seconds + life.high; }
};

/// Reads a particle file's property list. Throws a `std::runtime_error` that says what is wrong.
ParticleFile parseParticles(std::string_view xml);

}  // namespace engine
