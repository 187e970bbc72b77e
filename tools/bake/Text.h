#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Named values, as a rule's options give them.
using Values = std::map<std::string, std::string, std::less<>>;

/// The pieces between any of the separators; empty ones are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Puts each value in the place of its `{name}`.
std::string fillIn(std::string text, const Values& values);

/// Reads numbers that stand between spaces, commas or an "x"; fails on anything else.
std::vector<float> numbers(std::string_view text);
/// Reads exactly `count` numbers.
std::vector<float> numbers(std::string_view text, std::size_t count);

/// The shortest text that reads back as this number.
std::string decimal(float number);

/// A short name that differs whenever the content does.
std::string fingerprint(std::string_view content);

}  // namespace bake
