#pragma once

#include <string_view>

namespace bake {

/// How many seconds a MIDI file lasts, to the nearest beat. Throws when its tempo changes.
double midiSeconds(std::string_view midi);

}  // namespace bake
