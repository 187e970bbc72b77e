#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A property list's dictionary, with each value as text.
using Dictionary = std::map<std::string, std::string, std::less<>>;

/// Reads a property list whose root is a dictionary. Throws a `std::runtime_error` that says what is wrong.
Dictionary parseDictionary(std::string_view xml);
/// Reads a property list whose root is an array of dictionaries. Throws as `parseDictionary` does.
std::vector<Dictionary> parseDictionaries(std::string_view xml);

}  // namespace engine
