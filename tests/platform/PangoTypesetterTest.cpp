/*
 * Checks how text is laid out and painted, judging by the pixels and not by any reference
 * pictures. Texts are painted through the fixture, mostly at a scale of one, and then either
 * compared byte for byte with another painting or measured with Ink, which finds where the visible
 * pixels are and how much they add up to.
 */
#include "platform/text/PangoTypesetter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

using namespace engine;

/// Where an image has ink, in pixels, and how much.
struct Ink {
    // Each pixel adds its alpha as a share of one, so a half-transparent pixel counts as about
    // half. Rows are visited from the top, which is why bottom is simply the latest row with ink.
    // Without any ink, left and top keep their large starting values and lie beyond right and
    // bottom.
    explicit Ink(const Image& image) {
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                const int alpha = image.pixel(column, row).a;
                if (alpha == 0) continue;
                amount += alpha / 255.0;
                left = std::min(left, column), right = std::max(right, column);
                top = std::min(top, row), bottom = row;
            }
        }
    }

    int left = Image::kLargestSide, right = 0, top = Image::kLargestSide, bottom = 0;
    double amount = 0;
};

struct PangoTypesetterTest : testing::Test {
    Image paint(std::string_view text, const TextStyle& style = {}) { return typesetter.paint(text, style, 1); }
    float widthOf(std::string_view text) { return typesetter.measure(text, {}).width; }

    PangoTypesetter typesetter;
};

TEST_F(PangoTypesetterTest, WrapsBetweenWordsAndShrinksAWordRatherThanBreakIt) {
    const struct {
        std::string first, space, second;
    } cases[] = {{"wonderful", " ", "dress"},   {"красивое", " ", "платье"},   {"ตุ๊กตา", "", "สวย"},
                 {"すてきな", " ", "ドレスを"}, {"아름다운", " ", "드레스를"}, {"الفستان", " ", "جميل"}};
    for (const auto& [first, space, second] : cases) {
        SCOPED_TRACE(first);
        const std::string both = first + space + second;
        // The box is four pixels too narrow for both words, so the line must break between them,
        // and the result has to equal a text with the newline written in. The Thai pair has no
        // space, so there the word boundary must be found from the text itself.
        const TextStyle almostEnough{.box = {widthOf(both) - 4, 0}};
        EXPECT_TRUE(paint(both, almostEnough).bytes == paint(first + "\n" + second, almostEnough).bytes);
        // A word alone in a box of 60 percent of its width has nowhere to break, so it must get
        // smaller, which shows in the height.
        EXPECT_LT(paint(first, {.box = {widthOf(first) * 0.6f, 0}}).height, paint(first).height);
    }
}

TEST_F(PangoTypesetterTest, ShrinksNoFurtherThanItMust) {
    const char* text = "one two six ten one two six ten";
    const Image twoLines = paint(text, {.fontSize = 60, .box = {200, 60}});
    // Ink grows with the square of the font size, so five percent of ink is about 2.5 percent of
    // size: at 25 instead of 24 the ratio would be near 1.09 and fail. Where the lines break
    // hardly matters to the sum, so text without a box can serve as the measure.
    EXPECT_NEAR(Ink(twoLines).amount / Ink(paint(text, {.fontSize = 24})).amount, 1, 0.05);
    const Ink oneLine(paint(text, {.fontSize = 60, .box = {200, 60}, .wraps = false}));
    // Without wrapping the width is the limit: the line must nearly fill the 200 pixels and so
    // becomes much lower than the box.
    EXPECT_LT(oneLine.bottom - oneLine.top, 15);
    EXPECT_GT(oneLine.right - oneLine.left, 195);
}

TEST_F(PangoTypesetterTest, NeverClipsInk) {
    // Tall stacks, deep tails and overhangs, against the same letters with empty lines and spaces around them.
    for (const std::string text : {"jẪỆỳf", "ปี้ญู่", "أَلْعَبُ فِيٍ", "Йщ", "漢字"}) {
        const TextStyle style{.fontSize = 60, .outlineWidth = 4};
        const double whole = Ink(paint("\n  " + text + "  \n", style)).amount;
        // More than 0.3 percent of ink lost at an edge fails the test.
        EXPECT_NEAR(Ink(paint(text, style)).amount / whole, 1, 0.003) << text;
    }
}

TEST_F(PangoTypesetterTest, CyrillicIsAsHeavyAsLatin) {
    // The Cyrillic Н has the shape of the Latin H, so the width of their stems shows the weight of the two fonts.
    const auto stemsOf = [&](const char* letter, bool bold) {
        const Image image = paint(letter, {.fontSize = 200, .bold = bold});
        const Ink ink(image);
        // A quarter of the way down, the row crosses both stems but misses the bar in the middle
        // of the letter.
        const int row = ink.top + (ink.bottom - ink.top) / 4;
        int solid = 0;
        // Pixels at least half opaque count as stem, which leaves out the faint edges of the
        // smoothing.
        for (int column = ink.left; column <= ink.right; ++column) solid += image.pixel(column, row).a > 127;
        return solid;
    };
    for (const bool bold : {true, false}) {
        const double ratio = double(stemsOf("Н", bold)) / stemsOf("H", bold);
        EXPECT_GT(ratio, 0.88) << (bold ? "bold " : "regular ") << ratio;
        EXPECT_LT(ratio, 1.3) << (bold ? "bold " : "regular ") << ratio;
    }
}

TEST_F(PangoTypesetterTest, AThaiToneMarkStandsAboveItsVowel) {
    const auto heightOf = [&](const char* text) {
        const Ink ink(paint(text, {.fontSize = 60}));
        return ink.bottom - ink.top;
    };
    // The two texts differ only in the tone mark, so the extra height is the mark's own; if it
    // were drawn over the vowel, the heights would be nearly equal.
    EXPECT_GT(heightOf("ที่"), heightOf("ที") + 8);
}

TEST_F(PangoTypesetterTest, ArabicJoinsAndStartsFromTheRight) {
    // Joined letters are narrower than separate ones, so three of them must take less room than
    // two and a half single ones.
    EXPECT_LT(widthOf("سسس"), 2.5f * widthOf("س"));
    EXPECT_LT(paint("مرحبا").height, 1.25f * paint("Hello").height);

    const TextStyle start{.align = TextAlign::Start, .box = {300, 40}};
    EXPECT_LT(Ink(paint("Hello", start)).left, 5);
    // A text with Arabic in it starts from the right even though its first word is Latin.
    EXPECT_GT(Ink(paint("Hi مرحبا", start)).right, 295);
    // The dot comes last, so the leftmost ink is low.
    const Image image = paint("ا.", start);
    EXPECT_EQ(image.pixel(Ink(image).left + 2, image.height / 2 - 4).a, 0);
}

TEST_F(PangoTypesetterTest, TheLanguagePicksTheFormOfHanCharacters) {
    // The code points are the same in each call, so a difference in the pixels can come only from
    // the language.
    const auto in = [&](const char* language) { return paint("直骨社", {.language = language}).bytes; };
    EXPECT_TRUE(in("zh-CN") != in("ja"));
    EXPECT_TRUE(in("ko") != in("ja"));
    EXPECT_TRUE(in("zh-CN") == in("zh"));
}

TEST_F(PangoTypesetterTest, PaintsInkInsideItsOutlineAtTheMeasuredSize) {
    const TextStyle style{.color = Color::hex(0xFF2000), .outlineWidth = 3, .outlineColor = Color::hex(0x0000FF)};
    const Image image = typesetter.paint("I", style, 4);
    const Size measured = typesetter.measure("I", style) * 4;
    EXPECT_EQ(image.width, measured.width);
    EXPECT_EQ(image.height, measured.height);
    EXPECT_EQ(image.pixel(image.width / 2, image.height / 2), style.color);
    // At a scale of four the outline is 3 * 4 = 12 pixels wide. The thin stem ends within 12
    // pixels of the middle, so this point lies outside the stem but still on its outline.
    EXPECT_EQ(image.pixel(image.width / 2 - 12, image.height / 2), style.outlineColor);
    EXPECT_EQ(image.pixel(0, 0).a, 0);

    const auto topOf = [&](VerticalAlign align) {
        return Ink(paint("I", {.verticalAlign = align, .box = {0, 130}})).top;
    };
    // The line leaves 100 of the 130 pixels free: Middle puts half of that above the text, and
    // Bottom all of it.
    EXPECT_EQ(topOf(VerticalAlign::Middle) - topOf(VerticalAlign::Top), 50);
    EXPECT_EQ(topOf(VerticalAlign::Bottom) - topOf(VerticalAlign::Top), 100);
}

TEST_F(PangoTypesetterTest, SurvivesOddTextsAndBoxes) {
    EXPECT_TRUE(paint("a\xFF z").bytes == paint("a\uFFFD z").bytes);
    EXPECT_TRUE(paint({}).empty());
    EXPECT_EQ(Ink(paint("", {.box = {10, 10}})).amount, 0);
    EXPECT_EQ(paint("no room", {.fontSize = 0, .outlineWidth = 9, .box = {1, 1}}).width, 1);
    // A line that would be wider than the largest image is held to that side's length.
    EXPECT_EQ(paint(std::string(2000, 'W')).width, Image::kLargestSide);
}

}  // namespace
}  // namespace platform
