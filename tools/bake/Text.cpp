/*
 * Small text helpers that the manifest reader and the baker build on: splitting, filling in
 * blanks, strict reading of numbers, and fingerprints.
 */
#include "bake/Text.h"

#include "bake/Error.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr then stops at the text's end, and the next
        // search ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string fillIn(std::string text, const Values& values) {
    for (const auto& [name, value] : values) {
        const std::string blank = "{" + name + "}";
        // Goes on behind the inserted value, so a value that contains its own blank cannot loop
        // for ever.
        for (auto at = text.find(blank); at != text.npos; at = text.find(blank, at + value.size())) {
            text.replace(at, blank.size(), value);
        }
    }
    return text;
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> result;
    // "12x34" gives 12 and 34. A piece must be a number to its last character, so "12px" fails,
    // and so does "inf".
    for (const std::string& piece : split(text, " ,x\n\t")) {
        float& number = result.emplace_back();
        const char* end = piece.data() + piece.size();
        const auto read = std::from_chars(piece.data(), end, number);
        if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(number)) fail("\"{}\" is no number", piece);
    }
    return result;
}

std::vector<float> numbers(std::string_view text, std::size_t count) {
    std::vector<float> result = numbers(text);
    if (result.size() != count) fail("\"{}\" should be {} number(s)", text, count);
    return result;
}

std::string decimal(float number) {
    // Fixed notation writes out all the zeros, but even the smallest float stays below 64
    // characters.
    char digits[64];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::string fingerprint(std::string_view content) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()), content.size()),
        g_free);
    return digest.get();
}

}  // namespace bake
