/*
 * Runs actions on nodes of a live scene and checks them by where a node ends up or by which
 * callbacks were heard. `note` yields an action that takes no time and appends its letter to
 * `notes`, so that string records both order and number. `wait` steps the engine by frames of a
 * sixtieth of a second, one when called with no time, while `engine.update` passes its span in a
 * single step. Several tests change the tree or the actions from inside a callback.
 */
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node& node = scene.add<Node>();
    std::string notes;
};

// The walker covers 10 a second, so a place that stays the same means that no time passed for it.
// A paused parent does not hold its child. `detach` keeps the walk for the node's return, but once
// the parent has been removed the walker stays at 20, even after it is given to the scene.
TEST_F(ActionTest, TimePassesOnlyInTheSceneAndUnpaused) {
    const Ref<Node> walker = make<Node>();
    walker->run(moveTo(10, {100, 0}));
    const auto afterASecond = [&] {
        wait(1);
        return std::lround(walker->position().x);
    };
    EXPECT_EQ(afterASecond(), 0);
    node.addChild(*walker);
    node.setPaused(true);
    EXPECT_EQ(afterASecond(), 10);
    walker->setPaused(true);
    EXPECT_EQ(afterASecond(), 10);
    walker->setPaused(false);
    walker->detach();
    EXPECT_EQ(afterASecond(), 10);
    node.addChild(*walker);
    EXPECT_EQ(afterASecond(), 20);
    node.removeFromParent();
    scene.addChild(*walker);
    EXPECT_EQ(afterASecond(), 20);
}

TEST_F(ActionTest, LeftOverTimeGoesToTheNextStepAndTheNextRound) {
    // The spawn lasts as long as its longer part, 0.25, the two moves take 0.5, and the endless
    // one gets the remaining 1.25 of the single step, so y is 8 + 2 = 10.
    node.run(sequence(spawn(delay(0.1f), delay(0.25f)), repeat(moveBy(0.25f, {10, 0}), 2), forever(moveBy(1, {0, 8}))));
    engine.update(2);
    EXPECT_EQ(node.position(), (Vec2{20, 10}));
}

TEST_F(ActionTest, AMoveTakesItsStartWhenItStartsAndEndsOnTheFrameThatItIsDue) {
    node.run(sequence(delay(0.1f), moveTo(0.2f, {100, 0}), note('a')));
    // Set after `run` but before the move starts at 0.1, so the move goes from 50 and at 0.2 is
    // halfway, at 75.
    node.setPosition({50, 0});
    wait(0.2);
    EXPECT_NEAR(node.position().x, 75, 0.01);
    wait(0.1);
    EXPECT_EQ(node.position().x, 100);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node.actionCount(), 0);
}

TEST_F(ActionTest, RotatingTakesTheShorterWayAndHalfTurnsGoOnRound) {
    // A half turn has no shorter way and goes on clockwise: 360 to 180 passes 90, not 270. The
    // remainder below takes angles that are whole turns apart as equal, so 360 passes for 0.
    for (const auto& [from, to, halfway] :
         {std::tuple{0.0f, 180.0f, 90.0f}, {180, 360, 270}, {360, 180, 90}, {350, 10, 0}, {15, -15, 0}}) {
        node.setRotation(from);
        node.run(rotateTo(1, to));
        wait(0.5);
        EXPECT_NEAR(std::remainder(node.rotation() - halfway, 360), 0, 0.01) << from << " to " << to;
        wait(0.5);
    }
}

TEST_F(ActionTest, CurvedWaysLeaveTheLineAndEndExactly) {
    node.run(easeBackOut(moveTo(1, {100, 0})));
    wait(0.6);
    EXPECT_GT(node.position().x, 105);
    wait(0.4);
    // Two jumps share the second, so the first is at its top of 50 after a quarter.
    node.run(jumpBy(1, {40, 0}, 50, 2));
    wait(0.25);
    EXPECT_NEAR(node.position().y, 50, 0.01);
    wait(0.75);
    EXPECT_EQ(node.position(), (Vec2{140, 0}));
    // The points are places, not steps from the node: it leaves {140, 0} and ends at {20, 0},
    // passing the middle point at half time.
    node.run(splineThrough(1, {{0, 0}, {10, 30}, {20, 0}}, 0));
    wait(0.5);
    EXPECT_NEAR(node.position().y, 30, 0.01);
    wait(0.5);
    EXPECT_EQ(node.position(), (Vec2{20, 0}));
}

TEST_F(ActionTest, ACallbackMayEndItsOwnActionInAnyWay) {
    const std::function<void(Node&)> ways[] = {
        [](Node& self) { self.stopAction(7); },
        [](Node& self) { self.stopAllActions(); },
        [](Node& self) { self.removeFromParent(); },
        [](Node& self) { self.parent()->removeFromParent(); },
        [](Node&) { Engine::current().runScene(make<Scene>()); },
    };
    for (const auto& way : ways) {
        notes.clear();
        // The node in between lets a way remove the parent without touching the scene. Once the
        // way has run, neither `b`, nor the spawn's `c`, nor another round may play.
        runningScene().add<Node>().add<Node>().run(
            forever(sequence(delay(0.1f), spawn(sequence(note('a'), call(way), note('b')), note('c')))), 7);
        wait(1);
        EXPECT_EQ(notes, "a") << "way " << &way - ways;
    }
}

TEST_F(ActionTest, ACallbackMayRemoveANodeThatIsStillToBeTicked) {
    const Weak<Node> later = scene.add<Node>();
    node.run(after(0.5f, [later] { later->removeFromParent(); }));
    // Due on the same frame as the removal, which comes first because `node` was added to the
    // scene before this one.
    later->run(sequence(delay(0.5f), note('a')));
    wait(0.5);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(later);
}

TEST_F(ActionTest, WhatACallbackStartsBeginsWithTheNextFrame) {
    node.run(call([this] {
        for (int i = 0; i < 20; ++i) {
            node.run(note('a'));
            scene.add<Node>().run(note('a'));
        }
    }));
    wait();
    EXPECT_EQ(notes, "");
    wait();
    EXPECT_EQ(notes.size(), 40U);
}

TEST_F(ActionTest, ActionsKeepTheOrderInWhichTheyCameWhileTheOldestAreStopped) {
    node.run(forever(note('a')), 1);
    node.run(nullptr, 3);
    node.run(forever(note('b')), 2);
    node.run(forever(note('c')), 2);
    wait();
    node.stopAction(1);
    wait();
    // Two actions carry tag 2 and the older one goes, so `b` falls silent while `c` plays on: the
    // frames read abc, bc, cd, cd.
    node.stopAction(2);
    node.run(forever(note('d')), 1);
    wait(2.0 / 60);
    EXPECT_EQ(notes, "abcbccdcd");
    EXPECT_EQ(node.actionCount(), 2);
    EXPECT_TRUE(node.hasAction(2));
    EXPECT_FALSE(node.hasAction(3));
}

TEST_F(ActionTest, AnActionAddedAfterSomeStoppedComesLast) {
    for (const auto& [started, stopped, played] : {std::tuple{"abc", "a", "bcd"},
                                                   {"abc", "b", "acd"},
                                                   {"abc", "c", "abd"},
                                                   {"abc", "ac", "bd"},
                                                   {"abc", "bc", "ad"},
                                                   {"abc", "abc", "d"},
                                                   {"ab", "a", "bd"}}) {
        Node& walker = scene.add<Node>();
        for (const char letter : std::string_view(started)) walker.run(forever(note(letter)), letter);
        for (const char letter : std::string_view(stopped)) walker.stopAction(letter);
        wait();
        walker.run(forever(note('d')), 'd');
        notes.clear();
        wait();
        EXPECT_EQ(notes, played) << started << " with " << stopped << " stopped";
        walker.removeFromParent();
    }
}

TEST_F(ActionTest, ACallbackThatPausesOrDetachesItsNodeHoldsTheNodesLaterActions) {
    struct Way {
        const char* name;
        std::function<void(Node&)> hold, release;
    };
    const Way ways[] = {
        {"paused", [](Node& self) { self.setPaused(true); }, [](Node& self) { self.setPaused(false); }},
        {"detached", [](Node& self) { self.detach(); }, [this](Node& self) { scene.addChild(self); }},
    };
    for (const Way& way : ways) {
        notes.clear();
        // The handle keeps the walker alive past the end of the frame while it is detached.
        const Ref<Node> walker = scene.add<Node>();
        walker->run(call([&way, &walker] { way.hold(*walker); }));
        walker->run(note('b'));
        wait();
        EXPECT_EQ(notes, "") << way.name;
        way.release(*walker);
        wait();
        EXPECT_EQ(notes, "b") << way.name;
        walker->removeFromParent();
    }
}

TEST_F(ActionTest, NoActionLeavesANodeIdle) {
    Scheduler& scheduler = engine.scheduler();
    const std::size_t busy = scheduler.busyCount();
    node.run(nullptr);
    node.run(nullptr, 3);
    EXPECT_EQ(scheduler.busyCount(), busy);
    wait();
    EXPECT_EQ(scheduler.busyCount(), busy);
    node.run(delay(1));
    EXPECT_EQ(scheduler.busyCount(), busy + 1);
}

TEST_F(ActionTest, AnEndlessActionThatTakesNoTimePlaysOnceAFrame) {
    // A round that takes no time would repeat without end inside one update if it were not held to
    // one a frame; 0.05 seconds are three frames.
    node.run(forever(sequence(note('a'), delay(0))));
    wait(0.05);
    EXPECT_EQ(notes, "aaa");
}

}  // namespace
