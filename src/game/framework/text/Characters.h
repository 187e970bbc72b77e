#pragma once

#include <cstddef>
#include <string_view>

namespace game {

/// Whether the byte carries on a UTF-8 character, rather than starting one.
constexpr bool continuesCharacter(char byte) {
    constexpr unsigned kMarkMask = 0xC0;
    constexpr unsigned kContinuationMark = 0x80;
    return (static_cast<unsigned char>(byte) & kMarkMask) == kContinuationMark;
}

/// The longest start of the text that takes at most that many bytes and ends between two UTF-8 characters.
constexpr std::string_view wholeCharactersOf(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace game
