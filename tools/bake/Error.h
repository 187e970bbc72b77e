#pragma once

#include "engine/base/Format.h"

#include <stdexcept>

namespace bake {

/// Gives up on the rule in hand. The baker adds the manifest, the line and the source's name to the message.
template <class... Values>
[[noreturn]] void fail(std::string_view pattern, const Values&... values) {
    throw std::runtime_error(engine::format(pattern, values...));
}

}  // namespace bake
