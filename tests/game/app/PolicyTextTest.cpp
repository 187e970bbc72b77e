#include "game/app/privacy/YinSiZhengCeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

}  // namespace
