#pragma once

namespace engine {

/// The pace of a change.
enum class Easing { Linear, Sine, SineIn, SineOut, BackIn, BackOut, ExpoOut, Hold };

/// The curve of a pace other than a steady one, for `t` between 0 and 1.
float curved(Easing easing, float t);

/// How far a change has come when the fraction `t` of its time has passed: 0 at the start and 1 at the end.
inline float eased(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return easing == Easing::Linear ? t : curved(easing, t);
}

}  // namespace engine
