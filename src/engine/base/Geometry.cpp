/*
 * Inverts an affine map by dividing by its determinant, the factor by which it scales areas.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e7f;
    const float determinant = a * d - b * c;
    // A scale of 0 ends here: any point then goes to (-1e7, -1e7).
    if (std::abs(determinant) < 1e-10f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
