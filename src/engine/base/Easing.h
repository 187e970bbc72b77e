#pragma once

namespace engine {

/// The pace of a change.
enum class Easing { Linear, Sine, SineIn, SineOut, BackIn, BackOut, ExpoOut, Hold };

/// How far a change has come when the fraction `t` of its time has passed: 0 at the start and 1 at the end.
float eased(Easing easing, float t);

}  // namespace engine
