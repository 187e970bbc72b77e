#pragma once

#include <string>

namespace bake {

/// Fails if the text is not UTF-8, or has a letter that no installed font can draw.
void requireGlyphs(const std::string& text);

}  // namespace bake
