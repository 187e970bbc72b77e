#include "game/app/privacy/YinSiZhengCeManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using game::YinSiZhengCeManager;

namespace {

/// How a line was once cleaned: after each span it searched again from the start, and shifted the rest of the line.
/// Its results are what the policy dialog has always shown.
std::string cleanedTheOldWay(std::string line) {
    const auto replaceSpans = [&line](char opening, char closing, std::string_view replacement) {
        while (true) {
            const std::size_t from = line.find(opening);
            const std::size_t to = line.find(closing);
            if (from == std::string::npos || to == std::string::npos) return;
            line.replace(from, to > from ? to - from + 1 : std::string::npos, replacement);
        }
    };
    replaceSpans('<', '>', "");
    replaceSpans('&', ';', " ");
    return line;
}

TEST(PolicyLine, IsCleanedAsTheOldWayCleanedEveryShortLine) {
    constexpr std::string_view kMarks = "<>&;x";
    constexpr std::size_t kLongest = 8;
    std::vector<std::string> lines{""};
    for (std::size_t length = 0; length <= kLongest; ++length) {
        std::vector<std::string> longer;
        for (const std::string& line : lines) {
            ASSERT_EQ(YinSiZhengCeManager::decodeNeiRongQu(line), cleanedTheOldWay(line)) << line;
            for (const char mark : kMarks) longer.push_back(line + mark);
        }
        lines = std::move(longer);
    }
}

TEST(PolicyLine, KeepsWhatIsNotClosedAndDropsTheRestAfterAMarkOutOfOrder) {
    for (const auto& [line, cleaned] : {std::pair{"a<b", "a<b"},
                                        {"a&b", "a&b"},
                                        {"a>b<c>d", "a>b"},
                                        {"a;b&c;d", "a;b "},
                                        {"a<b<c>d>e", "ad>e"},
                                        {"&a&b;c;", " c;"},
                                        {"&<i>;", " "},
                                        {"<>x&;", "x "},
                                        {"<a>x<b>", "x"},
                                        {"&a;x&b;", " x "},
                                        {"", ""}}) {
        EXPECT_EQ(YinSiZhengCeManager::decodeNeiRongQu(line), cleaned) << line;
    }
}

/// The text repeated that many times.
std::string times(std::size_t count, std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += text;
    return result;
}

TEST(PolicyText, KeepsAsManyWholeLinesAsItsBoundHolds) {
    constexpr std::size_t kBound = YinSiZhengCeManager::kLongestText;
    // Lines of a hundred bytes with their line feed, as many as fit, and the bytes that are left over.
    const std::string line = std::string(99, 'a') + '\n';
    const std::size_t fitting = kBound / line.size();
    const std::string full = times(fitting, line);
    const std::size_t spare = kBound - full.size();
    const std::string tooLong = std::string(kBound, 'c') + '\n';
    for (const auto& [plain, kept] : {
             std::pair{full + std::string(spare - 1, 'b') + '\n', full + std::string(spare - 1, 'b') + '\n'},
             {full + std::string(spare, 'b') + '\n' + "c\n", full},
             {times(2 * fitting, line), full},
             {tooLong + "d\n", std::string(kBound - 1, 'c') + '\n'},
             // A character that the bound would cut in two is left out whole.
             {times(kBound, "\u00e9") + '\n', times((kBound - 1) / 2, "\u00e9") + '\n'},
             {times(kBound, "\u6c49") + '\n', times((kBound - 1) / 3, "\u6c49") + '\n'},
         }) {
        // Each line of the plain text is a paragraph of the HTML.
        std::string html;
        for (const char letter : plain) letter == '\n' ? html += "</p>" : html += letter;
        const LogCapture log;
        YinSiZhengCeManager policy;
        policy.decodeNeiRong(html);
        const std::string text = policy.getYinSiNeiRong();
        EXPECT_EQ(text.size(), kept.size());
        EXPECT_TRUE(text == kept);
        EXPECT_EQ(log.count("the rest is left out"), plain == kept ? 0 : 1);
    }
}

}  // namespace
