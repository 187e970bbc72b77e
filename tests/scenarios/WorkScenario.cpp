/*
 * Runs the jobs, the stands and their pay against a clock that the tests move by hand. Tests of
 * pay begin with launch, the others may use resume alone; goToWork then opens the work scene, and
 * visit taps a place in it. Results are read from the stored values and from the dialogs that are
 * shown, often just before and just after a shift ends or across a relaunch.
 */
#include "engine/services/Store.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/work/JobDialogs.h"
#include "play/EconomyTest.h"

#include <climits>

using engine::format;

namespace {

constexpr int kDay = 24 * 3600;

class WorkScenario : public EconomyTest {
protected:
    /// Launches the game by way of the title screen, which starts the pay timer.
    void launch(std::string_view stored = "") {
        resume(stored);
        game::ScreenManager::getInstance().changeScene(game::SCENE_HOME, false);
        play("wait 1");
    }
    // The clock moves while the game is stopped, as when a player comes back later. launch gets no
    // settings here, so what the game saved is what counts.
    void relaunch(int secondsLater = 0) {
        play(format("stop\nskip {}", secondsLater));
        launch();
    }
    void goToWork() {
        dismissPromotion();
        game::ScreenManager::getInstance().changeScene(game::SCENE_GONGZUO, false);
        play("wait 1");
    }
    void visit(std::string_view place) { play(format("reveal {}\ntap {}\nwait 2.2", place, place)); }
    /// Moves the clock on to that time of tomorrow.
    void skipTo(int hour, int minute) {
        const auto intoMinute = static_cast<int>(engine::clockSeconds() % 60);
        // From 14:20:35, skipTo(10, 0) skips 86400 + (600 - 860) * 60 - 35 = 70765 seconds, which
        // is 19:39:25 and ends at 10:00:00 tomorrow. The whole day added keeps the skip above zero
        // even from 23:59:59 to 0:00. Taking off intoMinute lands it on the full minute.
        play(format("skip {}", kDay + (hour * 60 + minute - engine::minuteOfDay()) * 60 - intoMinute));
    }
};

TEST_F(WorkScenario, AJobIsPaidOnceAfterARestartAndOfferedAgainTheNextDay) {
    struct Job {
        int id, seconds, pay;
        std::string_view offer;
    };
    for (const Job job : {Job{1, 1800, 300, "GongZuoReGouView"}, Job{2, 7200, 1000, "GongZuoKaFeiView"}}) {
        SCOPED_TRACE(job.offer);
        const std::string business = format("step#{}", job.id);
        prepare({});
        launch("set jinbi 50\nset gongzuo_regou true");
        // From ten o'clock even the job of 7200 seconds ends on the same day, which the check for
        // a closed place further down depends on.
        skipTo(10, 0);
        goToWork();
        visit(business);
        play(format("tap {}/fanhui\nwait 1\nexpect not shown gongzuo", job.offer));
        visit(business);
        play(format("tap {}/queren\nexpect shown gongzuo", job.offer));

        // First a minute short of the full time, then the missing 60 seconds: for the job of 1800
        // seconds, 1740 pay nothing, and 1800 bring the coins from 50 to 350.
        relaunch(job.seconds - 60);
        play("expect not shown GongZuoJieSuanView\nexpect stored jinbi 50");
        relaunch(60);
        play(format("expect text xinshui {}\nexpect stored jinbi {}", job.pay, 50 + job.pay));
        // A further launch must not pay the same shift again, and for the rest of the day the
        // place shows GongZuoWuView instead of its offer.
        relaunch();
        play("wait 3\nexpect not shown GongZuoJieSuanView");
        goToWork();
        visit(business);
        play("tap GongZuoWuView/queren\nwait 1\nexpect not shown GongZuoWuView");

        relaunch(kDay);
        goToWork();
        visit(business);
        play(format("expect shown {}\nexpect stored jinbi {}", job.offer, 50 + job.pay));
    }
}

TEST_F(WorkScenario, YesterdaysJobIsPaidAndOpenAtTheSameLaunch) {
    launch("set jinbi 0");
    goToWork();
    visit("step#2");
    play("tap GongZuoKaFeiView/queren");
    // One launch has two things to do here: pay the finished shift and, as the day has changed,
    // clear its start time and its finished mark.
    relaunch(kDay);
    play(
        "expect stored jinbi 1000\nexpect stored gongzuo_id_2_jieshu false\nexpect stored gongzuo_id_2_kaishishijian "
        "0");
}

TEST_F(WorkScenario, AShiftShutsAllButTheBuildingSitesUntilItIsPaid) {
    launch("set jinbi 0");
    goToWork();
    visit("step#2");
    play("tap GongZuoKaFeiView/queren\nwait 1");
    visit("shigong_regou");
    play("tap GongZuoJianZaoView/close\nwait 1");
    visit("step#3");
    // The shift ends while the work scene is open, so the pay must come without a relaunch, and
    // just once.
    play(R"(
        tap GongZuoZhongView/queren
        skip 7200
        wait 2
        tap GongZuoJieSuanView/queren
        wait 3
        expect not shown GongZuoJieSuanView
        expect not shown gongzuo
        expect stored jinbi 1000)");
}

TEST_F(WorkScenario, AStartTimeAtTheEndOfTimePaysNothing) {
    // Adding a shift's length to INT_MAX would overflow an int. A start that lies ahead of the
    // clock must not come out as a finished shift.
    launch(format("set jinbi 0\nset gongzuo_id_2_kaishishijian {}", INT_MAX));
    play("wait 2\nexpect stored jinbi 0");
}

TEST_F(WorkScenario, AShiftRunsAndIsPaidPastJanuary2038) {
    // One shift begins a minute before the clock outgrows an int, the other years after.
    for (const std::int64_t clock : {kPastIntSeconds - 60, kPastIntSeconds + kTenYears}) {
        SCOPED_TRACE(clock);
        prepare({.clock = clock});
        launch("set jinbi 0");
        goToWork();
        visit("step#2");
        play("tap GongZuoKaFeiView/queren\nexpect shown gongzuo");
        EXPECT_GE(engine::store().getInt64("gongzuo_id_2_kaishishijian"), clock);
        relaunch(7200 - 60);
        play("expect not shown GongZuoJieSuanView\nexpect stored jinbi 0");
        relaunch(60);
        play("expect text xinshui 1000\nexpect stored jinbi 1000");
    }
}

TEST_F(WorkScenario, TheWorkingClockShowsHoursMinutesAndSecondsLeft) {
    struct Clock {
        int left;  ///< seconds; none for no job at all
        std::string_view hours, minutes, seconds;
    };
    // The last has the device clock set back by eight hours after the start.
    for (const Clock clock : {Clock{-1, "00", "00", "00"}, {3725, "01", "02", "05"}, {36005, "010", "00", "05"}}) {
        SCOPED_TRACE(clock.left);
        prepare({});
        launch();
        if (clock.left >= 0) {
            auto& job = *game::GongZuoManager::getInstance().find(game::GongZuoManager::kCoffeeJob);
            // The time left is start plus length minus now, so this start gives exactly
            // clock.left. With a length of 7200, 36005 puts the start 28805 seconds ahead, just
            // over eight hours.
            job.kaishishijian = game::GongZuoManager::getCurrentTime() + clock.left - job.shichang;
        }
        game::UiLayer::getInstance().addSUI(game::make<game::GongZuoZhongView>());
        play(format("expect text shijian_shi {}\nexpect text shijian_fen {}\nexpect text shijian_miao {}", clock.hours,
                    clock.minutes, clock.seconds));
        play(format("wait 1\nshot working-clock-{}", clock.left));
    }
}

TEST_F(WorkScenario, IceCreamIsSoldFromNineUntilHalfPastTen) {
    // Both ends belong to the opening time: 9:00 and 22:30 are open, 8:59 and 22:31 are shut.
    for (const auto& [hour, minute, open] : {std::tuple{8, 59, false}, {9, 0, true}, {22, 30, true}, {22, 31, false}}) {
        SCOPED_TRACE(format("{}:{}", hour, minute));
        prepare({});
        resume();
        goToWork();
        skipTo(hour, minute);
        visit("step#3");
        EXPECT_EQ(isShown("GongZuoBingJiLingView"), open);
        EXPECT_EQ(isShown("GongZuoMeiKaiYeView"), !open);
    }
}

TEST_F(WorkScenario, BothStandsAreBuiltAndPaidForOnce) {
    int coins = 2000;
    resume(format("set jinbi {}", coins));
    goToWork();
    for (const auto& [site, stand] : {std::pair{"shigong_regou", "step#1"}, {"shigong_hanbao", "step#4"}}) {
        EXPECT_FALSE(isShown(stand));
        visit(site);
        // The second tap falls on the site while the offer is still closing.
        play(format("tap GongZuoJianZaoView/queren\ntap {}\nwait 1.5\nexpect not shown GongZuoJianZaoView", site));
        play("expect shown GongZuoXinKaiYeView\nwait 3\nexpect not shown GongZuoXinKaiYeView");
        // The price is taken off coins while the arguments are built, so 1000 is expected after
        // the first stand and 0 after the second.
        play(format("expect shown {}\nexpect not shown {}\nexpect stored jinbi {}", stand, site, coins -= 1000));
    }
    restart();
    goToWork();
    // At 3:00, an hour when step#3 is shut, step#4 must still offer work.
    skipTo(3, 0);
    visit("step#4");
    play("expect shown GongZuoHanBaoView");
}

TEST_F(WorkScenario, ACoinShortBuildsNothing) {
    resume("set jinbi 999");
    goToWork();
    visit("shigong_regou");
    play("tap GongZuoJianZaoView/queren\nwait 1\ntap GouMaiBuGouView/sure\nwait 3\nexpect stored jinbi 999");
    visit("shigong_regou");
    play("expect shown GongZuoJianZaoView");
}

TEST_F(WorkScenario, NoFrameOfABuildingIsStoredWithTheCoinsGoneAndNoStand) {
    for (const std::string_view stand : {"regou", "hanbao"}) {
        prepare({});
        resume("set jinbi 1000");
        goToWork();
        visit(format("shigong_{}", stand));
        // The press alone buys nothing. After the release, coins and stand are read with no wait,
        // so a state that held one change without the other would show.
        play("down GongZuoJianZaoView/queren\nexpect stored jinbi 1000\nup GongZuoJianZaoView/queren");
        play(format("expect stored jinbi 0\nexpect stored gongzuo_{} true", stand));
        restart();
        goToWork();
        play(format("expect not shown shigong_{}", stand));
    }
}

}  // namespace
