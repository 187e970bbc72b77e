/*
 * Reads a number or a colour from a word, and refuses the word unless the reading reaches its very
 * end.
 */
#include "engine/base/Parse.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> parseNumber(std::string_view word, float largest) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Negated so that "nan", which compares false with everything, is refused too.
    if (error != std::errc{} || stop != end || !(std::abs(value) <= largest)) return std::nullopt;
    return value;
}

std::optional<Color> parseColor(std::string_view word) {
    std::uint32_t rgb = 0;
    const char* end = word.data() + word.size();
    // Six hexadecimal digits cannot overflow 32 bits, so the place where the reading stopped tells
    // enough.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return Color::hex(rgb);
}

}  // namespace engine
