/*
 * Checks who hears a touch or a key, and in what order, by letting listeners write their names
 * into one shared string. A listener that claims a touch as it begins hears its moves and its end;
 * one that also swallows it keeps it from those after it. Expected strings therefore read as a
 * transcript of the dispatch.
 */
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Writes its name for a touch that begins, and its name and a sign for all else that it hears.
struct Ear : Layer {
    explicit Ear(std::string& log) : heard(log) {}

    bool onTouchBegan(const Touch&, Event&) override {
        heard += name();
        // The callback may take this very node out of the scene, and claims is still read
        // afterwards, so the dispatch must keep the listener alive until it returns.
        whenAsked();
        return claims;
    }
    void onTouchMoved(const Touch&, Event&) override { heard += name() + "~"; }
    void onTouchEnded(const Touch& touch, Event&) override {
        heard += name() + ".";
        last = touch;
    }
    void onKeyReleased(Key, Event& event) override {
        heard += name() + "!";
        event.stopped = claims;
    }

    std::string& heard;
    bool claims = false;
    std::function<void()> whenAsked = [] {};
    Touch last;
};

class TouchTest : public EngineTest {
protected:
    Ear& addEar(const char* name, int priority = 0, Node* parent = nullptr, int zOrder = 0) {
        Ear& ear = (parent ? *parent : scene).addChild(make<Ear>(heard), zOrder);
        ear.setName(name);
        // Priority 0 places the ear by its position in the scene graph; the other numbers are
        // fixed priorities, negative ones before the graph and positive ones after it.
        ear.listenForTouches(priority);
        return ear;
    }

    std::string heardOfTap() {
        heard.clear();
        tap({});
        wait();
        return heard;
    }

    std::string heard;
};

TEST_F(TouchTest, FixedPrioritiesGoLowestThenOldestFirstRoundTheSceneGraphFromTheTop) {
    addEar("h", 1);
    addEar("b", -1);
    addEar("c", -1);
    addEar("a", -2);
    // Within the graph d comes first as the latest sibling, then e in front of its parent f, then
    // g, which a z-order of -1 puts behind it.
    Ear& parent = addEar("f");
    addEar("g", 0, &parent, -1);
    addEar("e", 0, &parent);
    addEar("d");
    EXPECT_EQ(heardOfTap(), "abcdefgh");
}

TEST_F(TouchTest, OnlyClaimantsHearTheRestAndOneThatSwallowsHidesTheTouch) {
    addEar("d");
    addEar("c").claims = true;
    addEar("b");
    // a claims without swallowing, so b and c are still asked. c claims and swallows by default,
    // which is why d hears nothing. The last move follows the lift and reaches nobody.
    Ear& top = addEar("a");
    top.claims = true;
    top.setSwallowsTouches(false);
    down({1, 1});
    move({2, 2});
    up({3, 3});
    move({4, 4});
    EXPECT_EQ(heard, "abca~c~a.c.");
    EXPECT_EQ(top.last.start, (Vec2{1, 1}));
    EXPECT_EQ(top.last.previous, (Vec2{2, 2}));
}

TEST_F(TouchTest, HiddenNodesAreAskedButNotPausedOrDisabledOnes) {
    // Pausing silences c, which is ordered by the scene graph, but not a, which has a fixed
    // priority.
    addEar("a", -1).setPaused(true);
    addEar("b").setVisible(false);
    addEar("c").setPaused(true);
    addEar("d", -1).setTouchEnabled(false);
    EXPECT_EQ(heardOfTap(), "ab");
}

TEST_F(TouchTest, AListenerMayRemoveItselfAndOthersAndAddNewOnes) {
    addEar("d");
    Ear& deafened = addEar("c");
    Ear& removed = addEar("b");
    Ear& top = addEar("a");
    top.claims = true;
    top.setSwallowsTouches(false);
    // The changes count at once for those not yet asked: b and c drop out of the current touch.
    // The new e has to wait for the next one, and a gets no end for its claim since it has left.
    top.whenAsked = [&] {
        top.removeFromParent();
        removed.removeFromParent();
        deafened.stopListeningForTouches();
        addEar("e", 1);
    };
    wait();
    EXPECT_EQ(heardOfTap(), "ad");
    EXPECT_EQ(heardOfTap(), "de");
}

TEST_F(TouchTest, ATouchOutlivesItsClaimant) {
    addEar("b").claims = true;
    Ear& top = addEar("a");
    top.claims = true;
    down({});
    // The touch stays with the claimant that has gone: b is not offered it, though it would claim.
    top.removeFromParent();
    wait();
    move({});
    up({});
    EXPECT_EQ(heard, "a");
}

TEST_F(TouchTest, FingersAreFollowedApartAndALostLiftIsMadeUpFor) {
    Ear& ear = addEar("a");
    ear.claims = true;
    down({1, 0});
    engine.touch(TouchPhase::Began, {2, 0}, 1);
    engine.touch(TouchPhase::Ended, {2, 0}, 1);
    EXPECT_EQ(ear.last.start.x, 2);
    // The first finger comes down again without having lifted, so its old touch, begun at 1, is
    // ended before the new one starts.
    down({3, 0});
    EXPECT_EQ(ear.last.start.x, 1);
    EXPECT_EQ(heard, "aaa.a.a");
}

TEST(TapTest, AFingerTapsUntilItHasMovedPastTheSlopAlongEitherAxis) {
    struct Case {
        Vec2 moved;
        bool taps;
        bool tapsInWholePoints;
    };
    // Each axis is judged by itself, so (20, -20) taps although it is 28 away. Whole points drop
    // the fraction of the distance, not of the positions: 200 - 20.9 = 179.1 cut to 179 would be
    // 21 away and no tap.
    for (const auto& [moved, taps, tapsInWholePoints] : {
             Case{{0, 0}, true, true},
             {{20, -20}, true, true},
             {{-20, 20}, true, true},
             {{20.9f, 0}, false, true},
             {{0, -20.9f}, false, true},
             {{-20.001f, 3}, false, true},
             {{21, 0}, false, false},
             {{0, 21}, false, false},
         }) {
        SCOPED_TRACE(testing::Message() << "moved " << moved.x << " " << moved.y);
        const Touch touch{.location = Vec2{300, 200} + moved, .start = {300, 200}};
        EXPECT_EQ(touch.isTap(), taps);
        EXPECT_EQ(touch.isTapInWholePoints(20), tapsInWholePoints);
    }
}

TEST_F(TouchTest, KeysGoFromTheTopDownUntilOneIsStopped) {
    for (const char* name : {"c", "b", "a"}) addEar(name).listenForKeys();
    // The topmost ear listens for touches alone, so the key passes it by.
    addEar("deaf");
    scene.find("b")->as<Ear>()->claims = true;
    engine.releaseKey(Key::Back);
    EXPECT_EQ(heard, "a!b!");
}

}  // namespace
