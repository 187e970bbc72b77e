#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
inline std::string toText(std::string_view text) { return std::string(text); }
std::string toText(std::integral auto number) { return std::to_string(number); }
/// Copies `pattern` up to its next "{}" and then `value`, and leaves the rest of the pattern.
void fillNext(std::string& result, std::string_view& pattern, std::string_view value);
}  // namespace detail

/// Puts the values, texts or whole numbers, in the places of the pattern's "{}": `format("hat{}.png", 2)`.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
    std::string result;
    (detail::fillNext(result, pattern, detail::toText(values)), ...);
    return result.append(pattern);
}

}  // namespace engine
