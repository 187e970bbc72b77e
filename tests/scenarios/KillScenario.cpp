#include "engine/base/Random.h"
#include "platform/store/SqliteSaveFile.h"
#include "play/HomeTest.h"
#include "play/LongRun.h"
#include "playtest/Selector.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace game;

namespace {

/// What buying changes: her money, her things, and the achievements that count them.
StoredValues ledgerOf(SaveFile& file) {
    StoredValues values = file.load();
    std::erase_if(values, [](const auto& entry) {
        const std::string& key = entry.first;
        return key != "jinbi" && key != "xingxing" && !key.starts_with("goumai_") && !key.starts_with("chengjiu_");
    });
    return values;
}

/// A shopping trip is played once to its end, and then again and again by a process that is killed on the way.
class KillScenario : public GameTest {
protected:
    struct Purchase {
        /// How many commands had been carried out when it was made.
        int commands;
        StoredValues ledger;
    };

    void rehearse(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) {
            play(command);
            script += command + '\n';
            ++commands_;
            StoredValues ledger = ledgerOf(game().saveFile());
            if (purchases.empty() || ledger != purchases.back().ledger)
                purchases.push_back({commands_, std::move(ledger)});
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

    /// Plays the script on that save, and kills the game so long after it has answered that many commands.
    /// Gives the number of answers that it gave in all.
    int playUntilKilled(const TempFolder& folder, int commands, std::chrono::microseconds delay) {
        // The endless wait at the end keeps the game from ever closing in good order.
        const std::filesystem::path in = folder.write("in", script + "wait 1000000\n");
        const std::string command =
            format("echo $$; exec '{}' --save-dir '{}' <'{}'", PLAYTEST_PROGRAM, folder.path().string(), in.string());
        FILE* out = popen(command.c_str(), "r");
        pid_t process = 0;
        if (!out || std::fscanf(out, "%d ", &process) != 1) throw playtest::Failure("playtest did not start");
        int answers = 0;
        for (int letter; (letter = std::fgetc(out)) != EOF;) {
            if (letter != '\n' || ++answers != commands) continue;
            std::this_thread::sleep_for(delay);
            kill(process, SIGKILL);
        }
        const int status = pclose(out);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return answers;
    }

    std::string script;
    std::vector<Purchase> purchases;

private:
    int commands_ = 0;
};

TEST_F(KillScenario, NoPurchaseIsLostOrHalfMade) {
    rehearse({"set yinsi_agree true", "set xinshou 24", "set xuanze_juese 1", "set jinbi 90000", "set xingxing 900",
              "set goumai_icon_chongwu_id_1_yanse_0_open true", "start", "host onSplashClose", "wait 6", "tap start",
              "wait 5", "reveal step#2", "tap step#2", "wait 4.5", "reveal step#8", "tap step#8", "wait 2.1"});
    const int first = std::ssize(purchases);
    buyAllIn("BuXingJieShouShiView");
    rehearse({"tap tuichu", "wait 1", "tap ditu", "wait 3.5", "reveal step#6", "tap step#6", "wait 4.5",
              "tap HuaZhuangView/tool/kouhong", "wait 1"});
    buyAllIn("HuaZhuangView");
    ASSERT_NE(purchases.back().ledger.at("jinbi"), purchases[first - 1].ledger.at("jinbi"));
    ASSERT_NE(purchases.back().ledger.at("xingxing"), purchases[first - 1].ledger.at("xingxing"));

    constexpr int kKillsEachRound = 5;
    Random random(1);
    for (int kills = 0; kills < kKillsEachRound * roundsToPlay(); ++kills) {
        const TempFolder folder;
        const Purchase& aimedAt = purchases[random.from(first, std::ssize(purchases) - 1)];
        // From a few microseconds to some thirty milliseconds, so as to hit the saving on a fast or a slow machine.
        const std::chrono::microseconds delay(random.below(1 << random.from(8, 15)));
        const int answers = playUntilKilled(folder, aimedAt.commands - 1, delay);

        platform::SqliteSaveFile save(folder.path());
        const auto found = std::ranges::find(purchases, ledgerOf(save), &Purchase::ledger);
        ASSERT_TRUE(found != purchases.end()) << "half a purchase, after " << answers << " commands of\n" << script;
        const auto next = std::next(found);
        ASSERT_TRUE(next == purchases.end() || next->commands > answers) << "lost command " << next->commands;
    }
}

}  // namespace
