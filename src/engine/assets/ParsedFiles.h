#pragma once

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

#include <stdexcept>

namespace engine {

/// What `parse` makes of a file. That is small, so it is made once and kept for the rest of the run. A file that is
/// missing, or at which `parse` throws, is reported and gives none.
template <auto parse>
const auto* parsedFile(std::string_view file) {
    using Parsed = decltype(parse(file));
    struct Library : std::map<std::string, Parsed, std::less<>> {};
    Library& library = Engine::current().single<Library>();
    try {
        if (!library.contains(file)) {
            if (const std::optional<std::string> content = assets().read(file)) library.emplace(file, parse(*content));
        }
    } catch (const std::runtime_error& error) {
        assets().reportMalformed(file, error.what());
    }
    const auto known = library.find(file);
    return known == library.end() ? nullptr : &known->second;
}

}  // namespace engine
