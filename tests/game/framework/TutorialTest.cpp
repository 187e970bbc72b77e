/*
 * Plays through the tutorial and checks its ring, its bubbles and the step numbers it stores.
 * startWithHud() starts a game with the settings the steps need and leaves only the HUD, and
 * showStep() then sets a step and has the guide show it. From there a test taps the button pointed
 * at, or another one, and looks at what is shown, stored or opened. The side tutorials keep
 * counters of their own but share the ring with the main one.
 */
#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/XinShouLayer.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/guide/XinShouPopups.h"
#include "play/GameTest.h"

using namespace game;

namespace {

class TutorialTest : public GameTest {
protected:
    static XinShouManager& guide() { return XinShouManager::getInstance(); }

    /// Starts the game on a screen that has the HUD and nothing else.
    void startWithHud(const std::string& saved = "") {
        // The saved lines come first, so that they are in place before the game starts.
        play(saved + "\nset yinsi_agree true\nset renwu_id 21\nset zhentan_leixing 1\nstart");
        ScreenManager::getInstance().changeScene(SCENE_NONE, false);
        play("wait 1");
    }

    void showStep(int step) {
        // addStep() is not told a step but shows the one that is set, so the index has to come
        // first.
        guide().setXinShouIndex(step);
        guide().addStep();
        play("wait 0.6");
    }
};

TEST_F(TutorialTest, ContinuingLeadsToTheTaskButtonAndSkippingSparesOnlyTheGarden) {
    startWithHud();
    showStep(kStepWelcome);
    play(R"(shot welcome
            tap renwu
            tap jixu
            expect stored xinshou 1
            wait 1
            expect not shown XinShouKaiShiView
            expect shown xinshou_quan/duihua4
            shot first_step)");
    // The counter goes back to the opening view, this time to leave it by the other button.
    showStep(kStepWelcome);
    play(R"(tap tiaoguo
            wait 1
            expect not shown xinshou_quan
            expect stored xinshou 24
            expect stored xinshou_bingjiling 30
            expect stored xinshou_hanbao 37
            expect stored xinshou_huayuan 38)");
    XinShouLayer::getInstance().add<XinShouJieShuView>();
    play("wait 1\nshot farewell\ntap queding\nwait 1\nexpect not shown XinShouJieShuView");
}

TEST_F(TutorialTest, ARestartResumesAtTheLastCheckpoint) {
    startWithHud();
    int checkpoint = 0;
    for (int step = 1; step <= 25; ++step) {
        guide().setXinShouIndex(step);
        // Only these steps are stored. At step 17 the number is still 12, so a restart there goes
        // back to 12.
        if (step == 1 || step == 4 || step == 12 || step == 18 || step == 24) checkpoint = step;
        play(format("wait 0.05\nexpect stored xinshou {}", checkpoint));
    }
}

TEST_F(TutorialTest, OnlyThePointedButtonOfTheHudReacts) {
    const std::pair<int, std::string> steps[] = {{1, "renwu"},  {4, "zhaoxun"},        {10, "shoucang"}, {12, "home"},
                                                 {16, "renwu"}, {18, "zhentan_renwu"}, {22, "zhentan"}};
    for (const auto& [step, pointed] : steps) {
        SCOPED_TRACE(step);
        // Each pass needs a new start, since the last line of the pass before stops the game.
        startWithHud("set xinshou 18");
        showStep(step);
        // The ring need not be centred on the button, but its middle must lie within 80 of the
        // button's.
        EXPECT_LT((shown("xinshou_quan").worldPosition() - shown("XinXiLayer/" + pointed).worldPosition()).length(),
                  80);
        // The task button and the case button are spoken of in the same bubble.
        if (step == 1 || step == 18) play("wait 0.6\nexpect shown xinshou_quan/duihua4");
        for (const std::string name :
             {"renwu", "zhentan_renwu", "zhentan", "home", "ditu", "zhaoxun", "chengjiu", "shoucang"}) {
            if (name == pointed) continue;
            play("tap XinXiLayer/" + name + "\nexpect shown xinshou_quan\nexpect not shown guangquan");
        }
        // Ring and hand go as soon as the button is pressed, before it is released.
        play("down XinXiLayer/" + pointed + "\nexpect not shown xinshou_quan\nexpect not shown click_head\nstop");
    }
}

TEST_F(TutorialTest, LeavingTheShopPointsAtTheFavourites) {
    startWithHud();
    // The page needs no content of its own here, only the exit that is tapped below.
    Main2Layer::getInstance().addUINode(make<Node>(), true);
    showStep(kStepLeaveShop);
    play("tap tuichu");
    EXPECT_TRUE(guide().isAt(kStepOpenFavourites));
    EXPECT_EQ(shown("xinshou_quan").worldPosition(), shown("tool1/shoucang").worldPosition());
}

TEST_F(TutorialTest, TheStylesStepRingsTheFirstBadgeOfTheFourthRowWithoutAHand) {
    startWithHud();
    auto& dialog = runningScene().add<BaseView>();
    Node& groups = dialog.add<Node>();
    groups.setName("shuxing");
    for (int row = 1; row <= 4; ++row) {
        Node& badges = groups.add<Node>();
        // Row 3 has its first badge at the same x, 300, so it is the height that shows row 4 was
        // chosen. The second badge of each row lies well away from both.
        badges.add<Node>().setPosition(row == 4 ? Vec2{300, 200} : Vec2{100.0f * row, 50});
        badges.add<Node>().setPosition({500, 500});
    }
    // advanceFrom() names the step it leaves, so that step is made the current one first.
    guide().setXinShouIndex(kStepOpenTask);
    guide().advanceFrom(kStepOpenTask, &dialog);
    play("expect shown duihua1\nexpect not shown click_head");
    EXPECT_EQ(shown("xinshou_quan").worldPosition(), (Vec2{300, 200}));
}

TEST_F(TutorialTest, SideTutorialsShowOnlyTheirOwnSteps) {
    startWithHud("set xinshou 24");
    Node& target = shown("jinbi");
    guide().setBingjilingXinShouIndex(kIceCreamCup);
    guide().addStepBingJiLing(&target);
    play("expect shown duihua2");
    // A step of another side tutorial replaces what is shown, so the bubble of the one before has
    // to go.
    guide().setHanbaoXinShouIndex(kBurgerDrink);
    guide().addStepHanBao(&target);
    play("expect shown xinshou_quan\nexpect not shown duihua2");
    // The closing step has no ring of its own, yet it must clear the one left from the step
    // before.
    guide().setHanbaoXinShouIndex(kBurgerDone);
    guide().addStepHanBao(&target);
    play("expect not shown xinshou_quan");
    guide().setHuaYuanXinShouIndex(kGardenGoHome);
    guide().addStepHuaYuan();
    play("wait 1\nshot garden\ntap ditu\nexpect scene 0\nexpect shown duihua5\ntap tool1/home\nexpect scene 6");
}

TEST_F(TutorialTest, BubblesStayInTheWindowAndOffTheirTarget) {
    for (const Size window : {Size{1024, 768}, Size{1680, 720}, Size{640, 360}, Size{800, 900}}) {
        prepare({.size = window});
        startWithHud();
        Node& target = runningScene().add<Node>();
        for (int kind = 1; kind <= 5; ++kind) {
            for (int spot = 0; spot < 25; ++spot) {
                // Spot 7 is column 2 of row 1, which is 0.5 across the window and 0.26 up. The
                // outermost spots lie 0.02 from the edges, where a bubble has the least room.
                const int column = spot % 5, row = spot / 5;
                target.setPosition(
                    window.at({0.02f + 0.24f * static_cast<float>(column), 0.02f + 0.24f * static_cast<float>(row)}));
                guide().removeQuan();
                guide().addQuan(target, "", kind);
                play("wait 0.6");
                const Rect box = shown(format("duihua{}", kind)).worldBox();
                SCOPED_TRACE(format("width {}, bubble {}, spot {}", static_cast<int>(window.width), kind, spot));
                // One unit beyond each edge is allowed for.
                EXPECT_TRUE(box.x > -1 && box.y > -1 && box.right() < window.width + 1 &&
                            box.top() < window.height + 1);
                // The area to keep clear is a square of 88 around the target, scaled with the
                // screen.
                EXPECT_FALSE(box.intersects(
                    Rect::around(target.position(), Size{88, 88} * ScreenManager::getScreenSmallScale())));
            }
        }
    }
}

}  // namespace
