#pragma once

#include "bake/audio/Wave.h"

#include <string_view>

namespace bake {

class Studio;

/// Mixes the text of a `.sound` file into a finished mono effect.
Wave mixSound(const Studio& studio, std::string_view text);
/// Plays an ABC tune into a finished stereo loop.
Wave mixTune(const Studio& studio, std::string_view abc);

}  // namespace bake
