#include "game/app/privacy/TextPieces.h"

#include "game/framework/text/Characters.h"

#include <optional>

namespace game {

namespace {

using Measure = std::function<float(std::string_view)>;

constexpr auto kNowhere = std::string_view::npos;

/// The most bytes that a piece is first given: some fifty lines of English, which are set well below the tallest
/// piece, so that most of the text is set only once. A piece that is still too tall is halved.
constexpr std::size_t kPieceBytes = 3 * 1024;

/// The part of the text before `at`, where the next part begins. A line end between the two is left out, since the
/// next part starts on a line of its own anyway.
std::string_view before(std::string_view text, std::size_t at) {
    const bool atLineEnd = at > 0 && at < text.size() && text[at - 1] == '\n';
    return text.substr(0, at - (atLineEnd ? 1 : 0));
}

/// Where the text can be cut so that its first part keeps within that many bytes, fewer than it has: at the last line
/// end that the first part can stop at, else after the last space, else after the last whole character. Nowhere, if
/// that would leave the first part empty.
std::optional<std::size_t> cutWithin(std::string_view text, std::size_t bytes) {
    // The line end itself goes with neither part, so it may stand just past the bytes. A line end that opens the
    // text would leave nothing before it.
    const std::size_t lineEnd = text.rfind('\n', bytes);
    if (lineEnd != kNowhere && lineEnd > 0) return lineEnd + 1;
    const std::string_view head = wholeCharactersOf(text, bytes);
    const std::size_t space = head.rfind(' ');
    const std::size_t at = space != kNowhere ? space + 1 : head.size();
    if (before(text, at).empty()) return std::nullopt;
    return at;
}

/// Where to cut a stretch that is set too tall in two: at the last line end before its middle, else at the first one
/// after it, and only within a line where it has no other.
std::optional<std::size_t> halve(std::string_view stretch) {
    const std::size_t middle = stretch.size() / 2;
    const std::size_t earlier = stretch.rfind('\n', middle);
    const std::size_t later = stretch.find('\n', middle);
    if (earlier != kNowhere && earlier > 0) return earlier + 1;
    if (later != kNowhere && later + 1 < stretch.size()) return later + 1;
    return cutWithin(stretch, middle);
}

/// Adds the stretch as one piece if it is set low enough, or cannot be cut; otherwise halves it and places each half.
void place(std::string_view stretch, float tallest, const Measure& heightOf, std::vector<TextPiece>& pieces) {
    const float height = heightOf(stretch);
    const std::optional<std::size_t> half = height > tallest ? halve(stretch) : std::nullopt;
    if (!half) return pieces.push_back({stretch, height});
    place(before(stretch, *half), tallest, heightOf, pieces);
    place(stretch.substr(*half), tallest, heightOf, pieces);
}

}  // namespace

std::vector<TextPiece> cutIntoPieces(std::string_view text, float tallest, const Measure& heightOf) {
    std::vector<TextPiece> pieces;
    while (!text.empty()) {
        const std::size_t next =
            text.size() <= kPieceBytes ? text.size() : cutWithin(text, kPieceBytes).value_or(text.size());
        place(before(text, next), tallest, heightOf, pieces);
        text.remove_prefix(next);
    }
    return pieces;
}

}  // namespace game
