/*
 * Takes a new player from the title screen through choosing a girl and a pet to the first coins on
 * the map. Every test starts with launch(), some after keys have been written to the store to
 * imitate an earlier game. The choices are checked both on the screen and in the store, since a
 * later launch decides from the store whether the choosing begins again.
 */
#include "engine/base/Format.h"
#include "play/GameTest.h"

using engine::format;

namespace {

class FirstRunScenario : public GameTest {
protected:
    /// Launches the game and taps the title screen's start button.
    void launch() { play("set yinsi_agree true\nstart\nhost onSplashClose\nwait 7\ntap start\nwait 5.5"); }
    // Pets 1 and 2 are the two on offer, and exactly one of them may be owned afterwards.
    void expectPet(int owned, int other) {
        play(format("expect stored goumai_icon_chongwu_id_{}_yanse_0_open true", owned));
        play(format("expect not stored goumai_icon_chongwu_id_{}_yanse_0_open true", other));
    }
    void tapTimes(std::string_view button, int times) {
        for (int i = 0; i < times; ++i) play(format("tap {}", button));
    }
};

TEST_F(FirstRunScenario, AGirlAPetAndTheFirstCoins) {
    launch();
    // The second tap on a pet replaces the first, so the tick moves from 1 to 2. The bag of coins
    // is shown while the counter still reads 0, and it is gone once the counter has reached 2000.
    play(R"(shot girls
        tap juese/girl#3
        wait 1
        expect shown XuanZeJueSeXinXiView/juese/*#3
        expect not shown XuanZeJueSeXinXiView/juese/*#1
        shot girl_card
        tap kaishi
        wait 2
        expect stored xuanze_juese 3
        tap icon_chongwu#1
        tap icon_chongwu#2
        wait 1
        expect shown icon_chongwu#2/duigou
        expect not shown icon_chongwu#1/duigou
        shot first_pet
        tap kaishi
        wait 4
        expect scene 5
        expect shown qiandai
        expect text ZhuJinBiView/jinbi 0
        shot gift
        wait 4
        expect not shown qiandai
        expect text ZhuJinBiView/jinbi 2000
        expect shown XinShouKaiShiView)");
    expectPet(2, 1);
}

TEST_F(FirstRunScenario, AStoredGirlBelowTheFirstIsChosenAgain) {
    // The pet alone must not count as a finished start: with -1 stored for the girl, the game goes
    // to scene 4 and lets her be chosen.
    play("set xuanze_juese -1\nset goumai_icon_chongwu_id_1_yanse_0_open true");
    launch();
    play("expect scene 4\nexpect shown juese/girl#1");
}

TEST_F(FirstRunScenario, TheCardsDialsStopOrWrapAndAreForgotten) {
    launch();
    // The star sign wraps round, from 1 back to 12 and on to 1 again.
    play("tap juese/girl#1\nwait 1\ntap zuo\nexpect image xingzuo sp_shangdian/sp_renwuxuanze/xingzuo12.png");
    play("tap you\nexpect image xingzuo sp_shangdian/sp_renwuxuanze/xingzuo1.png");
    // The age stops at its ends. Twenty taps go past 1, and from there 98 would reach 99, so the
    // last of the 105 must do nothing.
    tapTimes("age_zuo", 20);
    play("expect text age 1");
    tapTimes("age_you", 105);
    // Leaving by fanhui stores no girl and drops the dialled age: the next card shows 17 after one
    // tap up, so it began at 16.
    play(R"(expect text age 99
        tap fanhui
        wait 1
        expect stored xuanze_juese null
        tap juese/girl#2
        wait 1
        tap age_you
        expect text age 17)");
}

TEST_F(FirstRunScenario, ADoubleTapOnTheTickDoesNotChooseTheGirlBehindIt) {
    launch();
    // The tap on girl 3 stands for the second half of a double tap, which must not open her card
    // under the pet dialog.
    play("tap juese/girl#2\nwait 1\ntap kaishi\ntap juese/girl#3\nwait 2");
    play("expect shown XuanZeJueSeChongWuView\nexpect not shown XuanZeJueSeXinXiView");
}

TEST_F(FirstRunScenario, KilledAtAnyPointSheStillGetsOnePetAndOneGift) {
    const std::vector<std::string> steps = {"tap juese/girl#2\nwait 1", "tap kaishi\nwait 2", "tap icon_chongwu#2",
                                            "tap kaishi", "wait 2", "wait 2\nexpect shown qiandai",
                                            // Into the count-up, and past it.
                                            "wait 1.7", "wait 0.4", "wait 0.4", "wait 3"};
    // The fourth step is the tap on kaishi that takes pet 2; from there on the choice must
    // survive.
    constexpr std::size_t kStepsToOwnPet = 4;

    // Includes both ends: killed before the first step and after the last one.
    for (std::size_t done = 0; done <= steps.size(); ++done) {
        SCOPED_TRACE(format("killed after {} steps", done));
        prepare({});
        launch();
        for (std::size_t i = 0; i < done; ++i) play(steps[i]);
        play("stop");
        launch();
        // Before the fourth step the choosing starts over. Here kaishi is tapped without touching
        // a pet, so pet 1 is the one she gets, and pet 2, which may have been picked before the
        // kill, must not be owned.
        if (done < kStepsToOwnPet) {
            play("expect scene 4\ntap juese/girl#2\nwait 1\ntap kaishi\nwait 2\ntap kaishi");
            expectPet(1, 2);
        } else {
            expectPet(2, 1);
        }
        // Exactly 2000 in each round means that a gift cut off during its count-up is neither lost
        // nor paid twice.
        play("wait 9\nexpect scene 5\nexpect stored xuanze_juese 2\nexpect text ZhuJinBiView/jinbi 2000");
        play("expect shown XinShouKaiShiView");
    }
}

}  // namespace
