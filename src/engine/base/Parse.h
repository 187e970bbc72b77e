#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>

// Reading the words of the game's own files.

namespace engine {

/// The number that the whole word writes, as long as it lies no further from 0 than `largest`; none otherwise.
std::optional<float> parseNumber(std::string_view word, float largest);
/// The opaque colour that a word such as "#5B3A5E" writes; none for any other word.
std::optional<Color> parseColor(std::string_view word);

}  // namespace engine
