#pragma once

#include <string_view>

namespace bake {

/// How many seconds a MIDI file of one tempo lasts, to the nearest beat. Throws when its voices end apart.
double midiSeconds(std::string_view midi);

}  // namespace bake
