#include "game/app/privacy/TextPieces.h"

#include "game/framework/text/Characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using game::TextPiece;

namespace {

constexpr float kTallest = 100;
constexpr float kLineHeight = 10;
constexpr std::size_t kBytesOfALine = 40;

/// As a typesetter would set it: each line ten high, and a line wraps after forty bytes.
float heightOf(std::string_view text) {
    float height = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        height += kLineHeight *
                  static_cast<float>(std::max<std::size_t>(1, (end - start + kBytesOfALine - 1) / kBytesOfALine));
        if (end == text.size()) return height;
        start = end + 1;
    }
}

std::string times(std::size_t count, std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += text;
    return result;
}

TEST(TextPieces, EachIsLowEnoughAndTogetherTheyAreTheText) {
    const std::string manyLines = [] {
        std::string text;
        for (int line = 0; line < 400; ++line) text += std::string(static_cast<std::size_t>(line % 70), 'a') + '\n';
        return text;
    }();
    struct Case {
        std::string text;
        /// Whether every cut falls at a line end, where the pieces set as the whole text does.
        bool atLineEnds;
    };
    for (const auto& [text, atLineEnds] : {
             // Lines of any length, empty ones among them.
             Case{manyLines, true},
             Case{"\n\n" + times(100, "\n") + "end\n", true},
             // One line, too long by itself: cut after spaces, or between characters where it has none.
             Case{times(3000, "x ") + '\n', false},
             Case{"\n" + times(1000, "\u6c49\u00e9") + '\n', false},
             Case{times(500, "\u00e9") + " " + times(500, "\u00e9"), false},
         }) {
        const std::vector<TextPiece> pieces = game::cutIntoPieces(text, kTallest, heightOf);
        ASSERT_GT(pieces.size(), 1U) << text;
        // Where one piece ends and the next begins, the text either goes on or has a line end, which is left out.
        std::size_t at = 0;
        float height = 0;
        for (const TextPiece& piece : pieces) {
            ASSERT_FALSE(piece.text.empty());
            EXPECT_EQ(piece.height, heightOf(piece.text));
            EXPECT_LE(piece.height, kTallest) << piece.text;
            EXPECT_FALSE(game::continuesCharacter(piece.text.front()));
            ASSERT_EQ(text.substr(at, piece.text.size()), piece.text);
            at += piece.text.size();
            if (at < text.size() && text[at] == '\n') ++at;
            height += piece.height;
        }
        EXPECT_EQ(at, text.size());
        if (atLineEnds) {
            EXPECT_EQ(height, heightOf(text));
        }
    }
}

TEST(TextPieces, AShortTextIsOnePiece) {
    for (const std::string_view text : {"a\nb\n", "\n", "a"}) {
        const std::vector<TextPiece> pieces = game::cutIntoPieces(text, kTallest, heightOf);
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_EQ(pieces[0].text, text);
        EXPECT_EQ(pieces[0].height, heightOf(text));
    }
}

}  // namespace
