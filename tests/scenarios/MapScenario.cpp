/*
 * Plays the world map, and the pet shop that is entered from it, through scripted taps, drags and
 * raw touches. The map is scene 5, and the place with number n leads to scene n + 5, so the number
 * that a test expects tells which place opened, or that none did. The pet shop tests look up their
 * cards anew for each tap, because the row scrolls, and compare the stored coins with the prices.
 */
#include "game/framework/lists/ListView.h"
#include "play/EconomyTest.h"

#include <array>

using engine::format;

namespace {

using MapScenario = EconomyTest;

TEST_F(MapScenario, EverySignCanBeScrolledClearOfTheHudAndLeadsToItsPlaceInEveryWindow) {
    constexpr std::array kSigns{"jia", "pelmarin", "chongwu", "hua", "zhuangshi", "huzhuang", "spa", "gongzuo"};
    for (const engine::Size window :
         {engine::Size{1024, 768}, engine::Size{1280, 720}, engine::Size{1680, 720}, engine::Size{2520, 1080}}) {
        // A tap leaves the map, so each place gets a new game. `hua` is place 4, for example:
        // still scene 5 after 1.3 seconds, and scene 9 after 3 more.
        for (int place = 1; place <= 8; ++place) {
            SCOPED_TRACE(format("place {}, {} wide", place, static_cast<int>(window.width)));
            prepare({.size = window});
            resume();
            const char* sign = kSigns.at(static_cast<std::size_t>(place - 1));
            play(format("reveal {}_en\ntap {}_en\nwait 1.3\nexpect scene 5\nwait 3\nexpect scene {}", sign, sign,
                        place + 5));
        }
    }
}

// Scene 9 is 4 + 5, the place tapped first; had the second tap counted, it would be 6.
TEST_F(MapScenario, ASecondTapComesTooLateToCount) {
    resume();
    play("tap step#4\ntap step#1\nwait 4.3\nexpect scene 9");
}

// The finger goes down on `zhaoxun` after the spa was chosen, and is lifted only when the spa is
// there.
TEST_F(MapScenario, AButtonHeldThroughTheCurtainOpensNothingOverTheSpa) {
    resume();
    play("tap step#7\ndown zhaoxun\nwait 5\nup 0 0\nwait 1\nexpect shown SpaView\nexpect not shown ChaZhaoView");
}

TEST_F(MapScenario, ADragScrollsAndOpensNothing) {
    resume();
    play("expect shown jia_en\nexpect not shown jia_cn\nshot map");
    const float left = shown("step#1").worldBox().x;
    // The drag starts on a sign, which as a tap would lead to scene 7.
    play("drag step#2 step#1\nwait 3\nexpect scene 5");
    EXPECT_LT(shown("step#1").worldBox().x, left - 50);
}

// The limit holds for each axis by itself: (20, -20) is some 28 points away in a straight line and
// still opens scene 6, while 20.9 along one axis opens nothing.
TEST_F(MapScenario, APlaceOpensOnlyForAFingerThatMovedTwentyPointsAtMost) {
    for (const engine::Vec2 moved : {engine::Vec2{20.9f, 0}, {0, -20.9f}, {20, -20}}) {
        SCOPED_TRACE(testing::Message() << "moved " << moved.x << " " << moved.y);
        prepare({});
        resume();
        const engine::Vec2 place = shown("step#1").worldPosition();
        engine::Engine& engine = game().engine();
        engine.touch(engine::TouchPhase::Began, place, 1);
        engine.touch(engine::TouchPhase::Moved, place + moved, 1);
        engine.touch(engine::TouchPhase::Ended, place + moved, 1);
        play(format("wait 3\nexpect scene {}", moved.x == 20 ? 6 : 5));
    }
}

TEST_F(MapScenario, TheMainTutorialKeepsTheMapStill) {
    resume("set xinshou 0");
    play("tap step#3\nwait 3\nexpect scene 5");
}

// The first tap on the pet shop's sign leads nowhere while the hint is shown. After the restart
// the hint stays away, and the same tap opens scene 8.
TEST_F(MapScenario, LevelTwoShowsTheWayToTheGardenOnlyOnce) {
    resume("set dengji 2");
    play("wait 2\nexpect stored xinshou_huayuan 42\nexpect shown XinShouTiShiView\ntap step#3\nwait 3\nexpect scene 5");
    restart();
    play("wait 2\nexpect not shown XinShouTiShiView\ntap step#3\nwait 3\nexpect scene 8");
}

class PetShopScenario : public EconomyTest {
protected:
    void enterShop() { play("tap step#3\nwait 6"); }
    /// Slides the row until the pet's card is in view, and gives that card's node.
    engine::Node& onCard(int pet, std::string_view name) {
        // Both ends of the drag lie 100 points inside the row. Pets 3 and 4 are pulled in from the
        // right, 1 and 2 from the left, wherever the row stood before.
        const engine::Rect row = shown("quyu").worldBox();
        const int left = static_cast<int>(row.x) + 100, right = static_cast<int>(row.x + row.width) - 100;
        const int y = static_cast<int>(row.centre().y);
        play(format("drag {} {} {} {}\nwait 1.5", pet > 2 ? right : left, y, pet > 2 ? left : right, y));
        return dynamic_cast<game::ListView&>(shown("ChongWuDianView")).cells().at(pet - 1)->ui("chongwu").child(name);
    }
    void tapCard(int pet, std::string_view name) {
        const engine::Vec2 point = onCard(pet, name).worldBox().centre();
        play(format("tap {} {}\nwait 0.5", static_cast<int>(point.x), static_cast<int>(point.y)));
    }
    // The tick is a child of the buy button. Asking for it slides the row too.
    bool isTicked(int pet) { return !onCard(pet, "goumai").children().empty(); }
};

TEST_F(PetShopScenario, EveryPetIsPaidForOnceAndStaysHers) {
    int coins = 20'000;
    resume(format("set jinbi {}", coins));
    enterShop();
    // The second tap on `goumai` must cost nothing: the coins go 18800, 17000, 13400, 6200.
    for (const auto& [pet, price] : {std::pair{1, 1200}, {2, 1800}, {3, 3600}, {4, 7200}}) {
        SCOPED_TRACE(pet);
        tapCard(pet, "icon");
        EXPECT_FALSE(isTicked(pet));
        tapCard(pet, "goumai");
        EXPECT_TRUE(isTicked(pet));
        tapCard(pet, "goumai");
        play(format("expect stored jinbi {}", coins -= price));
    }
    play("shot pet_shop");
    restart();
    enterShop();
    for (int pet = 1; pet <= 4; ++pet) EXPECT_TRUE(isTicked(pet));
}

// The second pet costs 1800.
TEST_F(PetShopScenario, ACoinShortBuysNothing) {
    resume("set jinbi 1799");
    enterShop();
    tapCard(2, "goumai");
    play("wait 1\nexpect shown GouMaiBuGouView\nexpect stored jinbi 1799\ntap GouMaiBuGouView/sure\nwait 1");
    EXPECT_FALSE(isTicked(2));
}

}  // namespace
