#include "engine/base/Random.h"
#include "game/app/flow/ScreenManager.h"
#include "platform/store/SqliteSaveFile.h"
#include "play/HomeTest.h"
#include "play/LongRun.h"
#include "playtest/Selector.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace game;

namespace {

/// What a kill must leave whole: her money, her things and the achievements that count them, her level, her garden and
/// her jobs. The game commits all that a frame changed at once, so what a killed game saved is what it had stored at
/// the end of some frame.
StoredValues ledgerOf(StoredValues values) {
    constexpr std::string_view kKept[] = {"jinbi", "xingxing", "dengji", "goumai_", "chengjiu_", "hua_", "gongzuo_"};
    std::erase_if(values, [&kKept](const auto& entry) {
        return std::ranges::none_of(kKept, [&entry](std::string_view start) { return entry.first.starts_with(start); });
    });
    return values;
}

/// A new game has its first coins before it stores any.
constexpr std::int64_t kFirstCoins = 2000;

std::int64_t numberIn(const StoredValues& values, std::string_view key, std::int64_t absent = 0) {
    const auto found = values.find(key);
    if (found == values.end()) return absent;
    return engine::asNumber(found->second);
}

/// Why a commit that pays for something, or gets something, is half a purchase; empty when it is none. Only the
/// pet that she chooses at the start is given for nothing.
std::string halfAPurchase(const StoredValues& before, const StoredValues& after) {
    const bool paid = numberIn(after, "jinbi", kFirstCoins) < numberIn(before, "jinbi", kFirstCoins) ||
                      numberIn(after, "xingxing") < numberIn(before, "xingxing");
    bool gotAny = false;
    std::string gotNotGiven;
    for (const auto& [key, value] : after) {
        const bool gained =
            (key.starts_with("goumai_") || key.starts_with("gongzuo_regou") || key.starts_with("gongzuo_hanbao")) &&
            !key.ends_with("_shoucang") && numberIn(after, key) > numberIn(before, key);
        gotAny = gotAny || gained;
        if (gained && !key.starts_with("goumai_icon_chongwu_")) gotNotGiven = key;
    }
    if (paid && !gotAny) return "paid for nothing";
    if (!paid && !gotNotGiven.empty()) return "got " + gotNotGiven + " for nothing";
    return {};
}

/// A stretch of play is rehearsed once, with the ledger taken at every commit, and then played again and again by a
/// process that is killed on the way.
class KillScenario : public GameTest {
protected:
    struct Commit {
        /// The command that was being carried out, counted from 0; -1 before the first.
        int command;
        StoredValues ledger;
    };

    /// Starts the rehearsal, under those options of `playtest`.
    void begin(const std::string& arguments, const playtest::Options& options) {
        arguments_ = arguments;
        script_.clear();
        commands_ = 0;
        started_ = false;
        firstInPlay_ = 0;
        prepare(options);
        history = {{-1, {}}};
        dynamic_cast<platform::MemorySaveFile&>(game().saveFile()).onCommit = [this](const StoredValues& values) {
            StoredValues ledger = ledgerOf(values);
            if (ledger == history.back().ledger) return;
            // What is set before the game first starts is an invented save.
            if (started_) {
                const std::string half = halfAPurchase(history.back().ledger, ledger);
                EXPECT_EQ(half, "") << "at command " << commands_ << " of playtest " << arguments_ << " <<'\n"
                                    << script_ << "'";
                EXPECT_GE(numberIn(ledger, "jinbi"), 0);
                EXPECT_GE(numberIn(ledger, "xingxing"), 0);
            }
            history.push_back({commands_, std::move(ledger)});
        };
    }

    void rehearse(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) {
            if (!started_ && command == "start") {
                started_ = true;
                firstInPlay_ = commands_;
            }
            play(command);
            script_ += command + '\n';
            ++commands_;
        }
    }

    /// Taps every buy button that is in sight.
    void buyAllIn(std::string_view view) {
        std::vector<Vec2> buttons;
        for (const Node* button : playtest::selectAll(shown(view), "goumai")) {
            if (button->isShown() && Rect::of(windowSize()).contains(middleOf(*button)))
                buttons.push_back(middleOf(*button));
        }
        for (const Vec2 button : buttons) rehearse({"tap " + at(button), "wait 0.6"});
    }

    /// Rehearses what a monkey did from that area, as it played it.
    void rehearseMonkey(int seed, CURRENTSCENE area, int events) {
        const TempFolder folder;
        const std::filesystem::path journal = folder.path() / "journal";
        const std::string command = format("'{}' --seed {} --area {} --events {} >'{}'", MONKEY_PROGRAM, seed,
                                           static_cast<int>(area), events, journal.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(journal);
        std::string header;
        std::getline(in, header);
        playtest::Options options;
        int width = 0, height = 0;
        std::istringstream words(header.substr(header.find("--seed")));
        std::string skipped;
        words >> skipped >> options.seed >> skipped;
        words.ignore() >> width;
        words.ignore() >> height >> skipped >> options.language;
        options.size = {static_cast<float>(width), static_cast<float>(height)};
        begin(header.substr(header.find("--seed")), options);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with('#')) rehearse({line});
        }
        // In the background nothing more is done, so the endless wait of the killed game stores nothing.
        rehearse({"background"});
    }

    /// Plays the script on a fresh save, kills the game so long after it has answered that many commands, and checks
    /// that the save holds the ledger of one commit, and of none before those that it had answered for.
    void killAndCheck(int commands, std::chrono::microseconds delay) {
        const TempFolder folder;
        const int answers = playUntilKilled(folder, commands, delay);
        const StoredValues saved = ledgerOf(platform::SqliteSaveFile(folder.path()).load());
        // The last commit that must be in the save, and the first that cannot be.
        const auto firstAllowed =
            std::ranges::find_if(history, [answers](const Commit& commit) { return commit.command >= answers; }) - 1;
        const auto pastAllowed =
            std::ranges::find_if(history, [answers](const Commit& commit) { return commit.command > answers; });
        const bool whole =
            std::any_of(firstAllowed, pastAllowed, [&saved](const Commit& c) { return c.ledger == saved; });
        ASSERT_TRUE(whole) << "killed after " << answers << " answers, the save holds no ledger that it ever had, "
                           << "or lost one that was answered for; playtest " << arguments_ << " <<'\n"
                           << script_ << "'";
        EXPECT_GE(numberIn(saved, "jinbi"), 0);
        EXPECT_GE(numberIn(saved, "xingxing"), 0);
    }

    /// Kills at random moments in the rehearsed stretch, from the command `from` on: half of them while something is
    /// being stored.
    void killAtRandom(Random& random, int kills, int from = 0) {
        std::vector<int> storing;
        for (const Commit& commit : history) {
            if (commit.command >= std::max(from, firstInPlay_)) storing.push_back(commit.command);
        }
        for (int kill = 0; kill < kills && !HasFatalFailure(); ++kill) {
            const int commands = !storing.empty() && random.below(2) == 0 ? storing[random.below(std::ssize(storing))]
                                                                          : random.from(from, commands_ - 1);
            // From a few microseconds to some thirty milliseconds, so as to hit the saving on a fast or a slow machine.
            killAndCheck(commands, std::chrono::microseconds(random.below(1 << random.from(8, 15))));
        }
    }

    int commandsSoFar() const { return commands_; }

    std::vector<Commit> history;

private:
    /// Gives the number of answers that the game gave in all.
    int playUntilKilled(const TempFolder& folder, int commands, std::chrono::microseconds delay) {
        // The endless wait at the end keeps the game from ever closing in good order.
        const std::filesystem::path in = folder.write("in", script_ + "wait 1000000\n");
        const std::string command = format("echo $$; exec '{}' {} --save-dir '{}' <'{}'", PLAYTEST_PROGRAM, arguments_,
                                           folder.path().string(), in.string());
        FILE* out = popen(command.c_str(), "r");
        pid_t process = 0;
        if (!out || std::fscanf(out, "%d ", &process) != 1) throw playtest::Failure("playtest did not start");
        int answers = 0;
        const auto killNow = [&] {
            std::this_thread::sleep_for(delay);
            kill(process, SIGKILL);
        };
        if (commands == 0) killNow();
        for (int letter; (letter = std::fgetc(out)) != EOF;) {
            if (letter == '\n' && ++answers == commands) killNow();
        }
        const int status = pclose(out);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return answers;
    }

    std::string arguments_;
    std::string script_;
    int commands_ = 0;
    bool started_ = false;
    int firstInPlay_ = 0;
};

TEST_F(KillScenario, NoPurchaseIsLostOrHalfMade) {
    begin("", {});
    rehearse({"set yinsi_agree true", "set xinshou 24", "set xuanze_juese 1", "set jinbi 90000", "set xingxing 900",
              "set goumai_icon_chongwu_id_1_yanse_0_open true", "start", "host onSplashClose", "wait 6", "tap start",
              "wait 5", "reveal step#2", "tap step#2", "wait 4.5", "reveal step#8", "tap step#8", "wait 2.1"});
    const std::size_t before = history.size();
    const int shopping = commandsSoFar();
    buyAllIn("BuXingJieShouShiView");
    rehearse({"tap tuichu", "wait 1", "tap ditu", "wait 3.5", "reveal step#6", "tap step#6", "wait 4.5",
              "tap HuaZhuangView/tool/kouhong", "wait 1"});
    buyAllIn("HuaZhuangView");
    ASSERT_NE(numberIn(history.back().ledger, "jinbi"), numberIn(history[before - 1].ledger, "jinbi"));
    ASSERT_NE(numberIn(history.back().ledger, "xingxing"), numberIn(history[before - 1].ledger, "xingxing"));

    constexpr int kKillsEachRound = 5;
    Random random(1);
    killAtRandom(random, kKillsEachRound * roundsToPlay(), shopping);
}

struct Stretch {
    const char* name;
    CURRENTSCENE area;
    int events;
};

/// The tutorial with the stage show in it, the garden, the jobs and the cooking, the spa.
constexpr Stretch kStretches[] = {
    {"NewGame", SCENE_NONE, 1500}, {"Home", SCENE_JIA, 400}, {"Work", SCENE_GONGZUO, 400}, {"Spa", SCENE_SPA, 400}};

class KillInPlay : public KillScenario, public testing::WithParamInterface<Stretch> {};

TEST_P(KillInPlay, LeavesEveryPurchaseWholeAndNoBalanceBelowZero) {
    constexpr int kKillsEachRound = 3;
    const auto [name, area, events] = GetParam();
    for (int round = 1; round <= roundsToPlay() && !HasFatalFailure(); ++round) {
        rehearseMonkey(1000 * round + area, area, events);
        if (HasFatalFailure()) return;
        Random random(round);
        killAtRandom(random, kKillsEachRound);
    }
}

void PrintTo(const Stretch& stretch, std::ostream* out) { *out << stretch.name; }

INSTANTIATE_TEST_SUITE_P(From, KillInPlay, testing::ValuesIn(kStretches),
                         [](const auto& test) { return test.param.name; });

}  // namespace
