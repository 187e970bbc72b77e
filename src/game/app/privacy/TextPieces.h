#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace game {

/// A stretch of a text, and the height that it is set to.
struct TextPiece {
    std::string_view text;
    float height = 0;
};

/// Cuts the text into pieces that are each set no taller than `tallest`, as `heightOf` tells, so that each can be
/// painted on a picture of its own and shown under the one before. A piece ends at a line end, which it leaves out,
/// unless a single line is too tall by itself: that one is cut after a space, or else between two characters. A text
/// of up to a few KiB that is set low enough is one piece, all of it.
std::vector<TextPiece> cutIntoPieces(std::string_view text, float tallest,
                                     const std::function<float(std::string_view)>& heightOf);

}  // namespace game
