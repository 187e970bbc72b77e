/*
 * Fills one "{}" a call and moves the pattern past it; once none is left, further values are
 * dropped.
 */
#include "engine/base/Format.h"

namespace engine::detail {

void fillNext(std::string& result, std::string_view& pattern, std::string_view value) {
    const std::size_t place = pattern.find("{}");
    if (place == std::string_view::npos) return;
    result.append(pattern.substr(0, place)).append(value);
    pattern.remove_prefix(place + 2);
}

}  // namespace engine::detail
