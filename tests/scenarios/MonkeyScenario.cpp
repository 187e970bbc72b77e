/*
 * Lets a monkey program loose in one area of the game after another, as a gtest parameter, for as
 * many rounds as the run asks for. Its output goes to a journal in a temporary folder, and when it
 * ends with anything but 0, the test stops and shows its command with the end of that journal.
 */
#include "engine/base/Format.h"
#include "game/app/flow/ScreenManager.h"
#include "play/LongRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>

using namespace game;

namespace {

// Keeps a sliding window: the 31st line pushes out the first. A file that cannot be opened gives
// an empty text.
std::string lastLinesOf(const std::filesystem::path& file) {
    constexpr std::size_t kLines = 30;
    std::deque<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > kLines) lines.pop_front();
    }
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

struct Area {
    const char* name;
    CURRENTSCENE scene;
};

constexpr Area kAreas[] = {
    {"NewGame", SCENE_NONE},         {"WorldMap", SCENE_DITU},       {"Home", SCENE_JIA},
    {"Street", SCENE_BUXINGJIE},     {"PetShop", SCENE_CHONGWUDIAN}, {"FlowerShop", SCENE_HUADIAN},
    {"Renovation", SCENE_ZHUANGXIU}, {"Studio", SCENE_HUAZHUANG},    {"Spa", SCENE_SPA},
    {"Work", SCENE_GONGZUO},
};

using MonkeyScenario = testing::TestWithParam<Area>;

// The monkey is a process of its own, so that its journal outlives a crash and its leaks are told apart.
TEST_P(MonkeyScenario, BreaksNothingAndFindsTheWorldMap) {
    constexpr int kEventsEachRound = 150;
    const TempFolder folder;
    const std::filesystem::path journal = folder.path() / "journal";
    const int area = GetParam().scene;
    for (int round = 1; round <= roundsToPlay(); ++round) {
        // The seed changes with the round and the area, so area 5 plays 105, then 205. The command
        // is kept without its redirection, so that the message can be pasted to repeat the run.
        const std::string command =
            format("'{}' --seed {} --area {} --events {}", MONKEY_PROGRAM, 100 * round + area, area, kEventsEachRound);
        const int status = std::system(format("{} >'{}'", command, journal.string()).c_str());
        ASSERT_EQ(status, 0) << command << " ended with:\n" << lastLinesOf(journal);
    }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyScenario, testing::ValuesIn(kAreas),
                         [](const auto& test) { return test.param.name; });

}  // namespace
