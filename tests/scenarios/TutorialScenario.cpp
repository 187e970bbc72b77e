/*
 * Plays the tutorial by tapping where it points, and counts the taps. Once a second follow asks
 * pointedAt for the target, checks it and taps it, so a tap that does not move the tutorial on
 * shows up as a count above kTaps. The suites run it straight through, across a stop after 0 to 24
 * taps, and across a banner that arrives after 0 to 24 taps. beginNewGame has to come before the
 * first follow.
 */
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/views/BaseView.h"
#include "play/GameTest.h"

using namespace game;

namespace {

/// A child who does nothing but tap where she is shown.
class TutorialScenario : public GameTest {
protected:
    void launch() { play("start\nhost onSplashClose\nwait 7\ntap start\nwait 5.5"); }

    // Consent is stored before the start, so that its dialog does not stand in the way of launch.
    void beginNewGame() {
        play("set yinsi_agree true");
        launch();
        play("tap juese/girl#2\nwait 1\ntap kaishi\nwait 2\ntap icon_chongwu#1\ntap kaishi\nwait 9");
    }

    /// Taps that many times, or until the tutorial is over, and gives the number of taps.
    int follow(int mostTaps) {
        constexpr int kPatienceSeconds = 20;
        int taps = 0;
        for (int idle = 0;
             taps < mostTaps && (XinShouManager::getInstance().isRunning() || isShown("XinShouJieShuView"));) {
            play("wait 1");
            dismissPromotion();
            const int step = XinShouManager::getInstance().getXinShouIndex();
            const std::optional<Vec2> point = pointedAt();
            // A target is not tapped while the loading screen is up. Patience runs out on the 21st
            // idle second in a row, as each tap sets idle back to 0.
            if (!point || isShown("LoadingView")) {
                if (++idle > kPatienceSeconds)
                    throw playtest::Failure(format("nothing shows the way at step {}", step));
                continue;
            }
            EXPECT_TRUE(Rect::of(windowSize()).contains(*point)) << "step " << step;
            // On the stage, what the guide says leaves her face free.
            if (isShown("PaiDuiView/girl/face")) {
                const Rect face = shown("PaiDuiView/girl/face").worldBox();
                for (Node* part : shown("xinshou_quan").as<BaseView>()->getUINode()->children()) {
                    const bool bubble = part->name().starts_with("duihua") && part->isVisible();
                    EXPECT_FALSE(bubble && part->worldBox().intersects(face)) << "step " << step;
                }
            }
            play(format("shot step-{}", step));
            // The tap goes to the bare point and not to a named node, so whatever lies on top
            // there gets it, as with a real finger.
            game().tap(*point);
            ++taps;
            idle = 0;
        }
        return taps;
    }

    std::optional<Vec2> pointedAt() {
        for (const char* selector : {"XinShouKaiShiView/jixu", "XinShouJieShuView/queding", "click_head"}) {
            if (isShown(selector)) return shown(selector).worldPosition();
        }
        // The task's styles are ringed without a hand, at the first badge of the row that the task shows.
        if (XinShouManager::getInstance().isAt(kStepTaskStyles)) {
            const Vec2 ring = shown("xinshou_quan").worldPosition();
            const std::vector<Node*> rows = shown("RenWuView/shuxing").children();
            const auto row = std::ranges::find_if(rows, &Node::isVisible);
            EXPECT_EQ(std::ranges::count_if(rows, &Node::isVisible), 1);
            // The expectation above does not stop the test, so without a visible row the end
            // iterator must not be read here.
            if (row != rows.end()) {
                const Vec2 badge = (*row)->firstChild().worldPosition();
                EXPECT_NEAR(ring.x, badge.x, 0.5f);
                EXPECT_NEAR(ring.y, badge.y, 0.5f);
            }
            return ring;
        }
        // There is nothing to tap yet; follow counts this as an idle second.
        return std::nullopt;
    }

    static constexpr int kTaps = 25;
};

TEST_F(TutorialScenario, EveryTapOnTheHandIsAStepForward) {
    for (const auto& [size, language] :
         {std::pair{Size{1024, 768}, "2"}, {{1280, 720}, "13"}, {{1680, 720}, "1"}, {{2520, 1080}, "3"}}) {
        prepare({.size = size, .language = language});
        beginNewGame();
        // The limit of 100 lies far above kTaps, so that wasted taps are counted and not cut off.
        EXPECT_EQ(follow(100), kTaps);
        play(R"(
            expect stored xinshou 24
            expect stored goumai_icon_langman_yifu_id_1_yanse_1_open true
            expect stored xingxing 2
            expect stored zhentan_currentshuliang 1)");
    }
}

class KilledTutorial : public TutorialScenario, public testing::WithParamInterface<int> {};

TEST_P(KilledTutorial, CanStillBeFinished) {
    beginNewGame();
    follow(GetParam());
    play("stop");
    launch();
    // Steps may be repeated after the restart, but no more than the whole tutorial takes. The
    // coins and stars must come out the same wherever it was stopped, so nothing may be paid or
    // charged twice.
    EXPECT_LE(follow(100), kTaps);
    play("expect stored xinshou 24\nexpect stored jinbi 920\nexpect stored xingxing 2");
}

INSTANTIATE_TEST_SUITE_P(, KilledTutorial, testing::Range(0, 25));

/// A banner that comes in the middle of a step lifts the screen under the hand.
class BannerInTutorial : public TutorialScenario, public testing::WithParamInterface<int> {};

TEST_P(BannerInTutorial, LeavesTheHandOnItsTarget) {
    play("answer getBannerHeight 90");
    beginNewGame();
    const int before = follow(GetParam());
    play("host onBannerSuccess");
    // With 10 taps before the banner, 15 must be left; a tap that misses its lifted target makes
    // the sum larger.
    EXPECT_EQ(before + follow(100), kTaps);
}

INSTANTIATE_TEST_SUITE_P(, BannerInTutorial, testing::Range(0, 25));

}  // namespace
