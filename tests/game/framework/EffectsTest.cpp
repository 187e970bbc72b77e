/*
 * Checks the sounds, the passing effects and the guiding hands of the game. The sound tests call
 * the manager and read what a recording audio device was told to play. The effect tests put a
 * target on the stage, let a manager add nodes to the effect layer, wait, and look at that layer's
 * children. An effect that is over must have taken its nodes away by itself.
 */
#include "game/framework/FrameworkTest.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"

#include <algorithm>

using namespace game;

namespace {

class SoundTest : public FrameworkTest {
protected:
    static SoundManager& sound() { return SoundManager::getInstance(); }
    platform::RecordingAudio& speakers() { return game().audio; }
};

TEST_F(SoundTest, SwitchedOffItStaysSilentThroughAdvertsAndRestarts) {
    sound().playLoopEffect("penshui.mp3");
    sound().stopSound();
    EXPECT_TRUE(speakers().loops.empty());
    sound().playBgSoundAD();
    EXPECT_EQ(speakers().musicVolume, 0);

    // Turned up by hand, so that the 0 found after the relaunch can only come from the stored
    // setting being applied again.
    speakers().musicVolume = 1;
    play("stop");
    launch();
    sound().playBgSound("sound/bg.mp3");
    sound().playClickTool();
    sound().playLoopEffect("penshui.mp3");
    sound().playTimeEffect("shua.mp3", 1);
    EXPECT_EQ(speakers().musicVolume, 0);
    sound().playSound();
    EXPECT_EQ(speakers().musicVolume, 1);
    // Of the sounds asked for while it was off, just the music was handed to the device, at volume
    // 0. The click and the other effects left no entry.
    EXPECT_EQ(speakers().played, std::vector<std::string>{"sound/bg.mp3"});
    play("wait 0.1\nexpect stored sound_flag true");
}

TEST_F(SoundTest, LoopsStopOldestFirst) {
    for (const char* file : {"shua.mp3", "penshui.mp3", "shua.mp3"}) sound().playLoopEffect(file);
    // With shua, penshui, shua running, this ends the first shua. The oldest loop left is then
    // penshui; had the newest been stopped, shua would still be in front.
    sound().stopLoopEffect("shua.mp3");
    // A file that is not looping is ignored, and the other loops go on.
    sound().stopLoopEffect("never.mp3");
    ASSERT_EQ(speakers().loops.size(), 2U);
    EXPECT_EQ(speakers().loops.begin()->second, "penshui.mp3");
    sound().stopAllLoopEffect();
    EXPECT_TRUE(speakers().loops.empty());
}

TEST_F(SoundTest, ATimedEffectKeepsOthersOutForItsTime) {
    for (const char* file : {"shua.mp3", "penshui.mp3", "pentou.mp3"}) {
        sound().playTimeEffect(file, 0.5f);
        // The calls come at 0, 0.3 and 0.6 seconds. The second falls within the first one's 0.5
        // seconds and is dropped. It does not start a time of its own, or the third would be
        // refused until 0.8.
        wait(0.3);
    }
    EXPECT_EQ(speakers().played, (std::vector<std::string>{"shua.mp3", "pentou.mp3"}));
}

/// Has a target that covers the world from (120, 120) to (280, 280), and stands on its bottom left corner.
class EffectsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto& view = stage().add<BaseView>();
        // The tag is used further down, where a guide is found by the tag of its target.
        giveLayout(view, "<sprite name='target' tag='7' image='square.png' at='60 60' anchor='0 0'/>");
        target = view.ui("target");
    }

    static std::ptrdiff_t count(std::string_view name) {
        return std::ranges::count(effects().children(), name, &Node::name);
    }

    Weak<Node> target;
};

TEST_F(EffectsTest, AToolSlidesInFromItsOwnSideAndRocksUntilItIsTapped) {
    // The middle, 512, divides the sides: from 511 the tool starts 1024 to the left, at -513, and
    // from 512 it starts 1024 to the right, at 1536.
    for (const auto& [home, start] : {std::pair{511.0f, -513.0f}, {512, 1536}}) {
        target->setX(home);
        EffectManager::getInstance().addToolEffect(*target);
        EXPECT_EQ(target->position().x, start);
        wait(1.2);
        EXPECT_EQ(target->position().x, home);
        EXPECT_LT(target->rotation(), -5);
        EffectManager::getInstance().playToFlatToInit(*target, 2, 3);
        wait(0.3);
        EXPECT_TRUE(isAt({target->scaleX(), target->scaleY()}, {2, 3}));
        // No action may be left, or the rocking would go on after the tool has taken its final
        // scale.
        EXPECT_EQ(target->actionCount(), 0);
    }
}

TEST_F(EffectsTest, TheCurtainHidesTheWholeWindowForASecond) {
    EffectManager::getInstance().addZhuanChang();
    const Node& curtain = effects().firstChild();
    EXPECT_TRUE(isAt(curtain.worldBox().origin(), {}));
    // Looks at 0.5, 1 and 1.5 seconds, and the curtain must be fully opaque each time.
    for (int step = 0; step < 3; ++step) {
        wait(0.5);
        EXPECT_EQ(curtain.opacity(), 255);
    }
}

TEST_F(EffectsTest, EveryBurstAndCoverFindsItsFilesAndClearsItselfAway) {
    ParManager& bursts = ParManager::getInstance();
    // Often enough for chance to pick each look.
    for (int round = 0; round < 12; ++round) {
        bursts.addChuXianParticle(*target);
        bursts.addWanChengParticle(*target, true);
        bursts.addHuanZhuangParticle(*target, true);
        bursts.addHuanZhuangParticle(*target, false);
        bursts.addHuanZhuang_ErHuanParticle(*target);
        EffectManager::getInstance().addDuiGou(*target);
    }
    EffectManager::getInstance().addPrintScreen();
    EffectManager::getInstance().addZhuanChang();
    game().tap({10, 10});
    // Long enough for the slowest of them to finish; a single node left behind fails the check.
    wait(6);
    EXPECT_TRUE(effects().children().empty());
}

TEST_F(EffectsTest, SparklesZigZagOverALargePieceWhereItIsShown) {
    ParManager::getInstance().addHuanZhuangParticle(*target, true);
    const std::vector<Node*> sparkles = effects().children();
    ASSERT_EQ(sparkles.size(), 4U);
    wait(0.4);
    // The target's box is 160 high and a fifth of that is 32, so the first turns lie on its left
    // and right edges at 120 + 32 = 152 and 280 - 32 = 248.
    const Vec2 firstTurns[] = {{120, 152}, {280, 152}, {120, 248}, {280, 248}};
    for (std::size_t i = 0; i < sparkles.size(); ++i) EXPECT_TRUE(isAt(sparkles[i]->position(), firstTurns[i])) << i;
}

TEST_F(EffectsTest, TheTappingHandPointsAtTheDrawnBoxAndReplacesOtherAids) {
    HeadManager& hands = HeadManager::getInstance();
    hands.addMoveHead(*target, Vec2{});
    hands.addGuideHead(*target, HEAD_CENTER);
    // The target grows from its bottom left corner, so its box now runs from 120 to 440 with its
    // middle at 280. A hand placed by the unscaled size would miss these points.
    target->setScale(2);
    for (const auto& [position, point] : {std::pair{HEAD_BOTTOM_LEFT, Vec2{120, 120}},
                                          {HEAD_RIGHT, {440, 280}},
                                          {HEAD_CENTER, {280, 280}},
                                          {HEAD_TOP, {280, 440}}}) {
        hands.addClickHead(*target, position);
        // One child means that the click hand took away the moving hand and the guide, and in
        // later rounds the click hand before it.
        ASSERT_EQ(effects().children().size(), 1U);
        EXPECT_TRUE(isAt(effects().child("click_head").position(), point)) << position;
    }
    // The picture changes at 0.4 seconds and is back at 0.7, so the hand keeps tapping.
    play("wait 0.4\nexpect image click_head head_click2.png\nwait 0.3\nexpect image click_head head_click1.png");
}

TEST_F(EffectsTest, HandsGoRoundForEverAndGuidesAreRemovedByTheirTarget) {
    HeadManager& hands = HeadManager::getInstance();
    hands.addMoveHead(Vec2{}, Vec2{5, 5});
    hands.addMoveHead({{0, 0}, {100, 0}, {100, 100}});
    hands.addCircleHead(*target);
    hands.addParticleGuideHead(*target, 1);
    hands.addXuanZhuanGuideHead(stage());
    wait(4.2);
    // The second moving hand replaced the first, so one is left, and it is still under way after
    // 4.2 seconds.
    EXPECT_EQ(count("move_head"), 1);
    EXPECT_TRUE(isAt(effects().child("move_head").position(), {100, 0}));
    EXPECT_TRUE(isAt(effects().child("circle_head").position(), {40, 120}));
    hands.removeGuideHead(stage());
    // Both guides share this name. Removing the stage's guide must leave the other, which carries
    // its target's tag, 7.
    EXPECT_EQ(count("tishiquan_head"), 1);
    EXPECT_TRUE(effects().find("tishiquan_head", 7));
}

}  // namespace
