/*
 * Gives the fraction of the way covered for each pace; `eased` settles both ends and the steady
 * pace itself before it calls `curved`.
 */
#include "engine/base/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
/// Draws back by a tenth of the way before it sets off.
float backIn(float t) {
    // With this value the curve is lowest at about -0.1, near `t` = 0.42.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
}  // namespace

float curved(Easing easing, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::Sine: return (1 - std::cos(t * kPi)) / 2;
        case Easing::SineIn: return 1 - std::cos(t * kPi / 2);
        case Easing::SineOut: return std::sin(t * kPi / 2);
        case Easing::BackIn: return backIn(t);
        case Easing::BackOut: return 1 - backIn(1 - t);
        // Comes only to 0.999 at 1, so `eased` answers there itself.
        case Easing::ExpoOut: return 1 - std::exp2(-10 * t);
        case Easing::Hold: return 0;
    }
    return t;
}

}  // namespace engine
