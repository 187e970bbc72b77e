/*
 * Checks how long nodes live, how they are ordered and placed, and what happens when the tree
 * changes in the middle of its own callbacks. `Weak` only watches a node, while `Ref` keeps it; a
 * node with neither a parent nor a `Ref` goes at the end of the frame, which `wait()` brings
 * about. `Visitor` lets a test step in as a node enters or leaves the scene.
 */
#include "engine/scene/Layer.h"
#include "engine/services/Store.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

using NodeTest = EngineTest;

/// Calls back as it enters and leaves the scene.
struct Visitor : Node {
    // Functions that do nothing rather than unset ones, which would throw when called.
    std::function<void()> entered = [] {};
    std::function<void()> left = [] {};

    void onEnter() override { entered(); }
    void onExit() override { left(); }
};

TEST_F(NodeTest, ANodeLivesToTheEndOfTheFrameAndThenOnlyWhileItIsHeld) {
    const Weak<Node> loose = make<Node>();
    const Weak<Node> parent = scene.add<Node>();
    const Weak<Node> child = parent->add<Node>();
    const Ref<Node> held = parent->add<Node>();
    EXPECT_TRUE(loose);
    wait();
    EXPECT_FALSE(loose);

    parent->removeFromParent();
    EXPECT_TRUE(child);
    wait();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(held->parent(), nullptr);
}

TEST_F(NodeTest, DroppingTheLastHandleLeavesTheNodeToTheEndOfTheFrame) {
    Ref<Node> replaced = make<Node>();
    std::vector<Ref<Node>> list{make<Node>()};
    const Weak<Node> first = replaced.get();
    const Weak<Node> second = list.front().get();
    wait();
    replaced = nullptr;
    list.clear();
    ASSERT_TRUE(first && second);
    // Being taken on by a parent before the frame ends saves the node; the other one goes.
    scene.addChild(*first);
    wait();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(NodeTest, ChildrenStandByZOrderThenByArrival) {
    Node& first = scene.add<Node>();
    Node& front = scene.addChild(make<Node>(), 1);
    Node& second = scene.add<Node>();
    Node& behind = scene.addChild(make<Node>(), -1);
    // A negative order puts a child before its own parent in the subtree.
    EXPECT_EQ(scene.subtree(), (std::vector<Node*>{&behind, &scene, &first, &second, &front}));
    first.setZOrder(1);
    EXPECT_EQ(scene.children(), (std::vector{&behind, &second, &front, &first}));
}

TEST_F(NodeTest, ANodeTurnsClockwiseAndScalesRoundItsAnchor) {
    Node& parent = scene.add<Node>();
    parent.setPosition({100, 0});
    parent.setScale(2);
    Node& hand = parent.add<Node>();
    hand.setSize({4, 10});
    hand.setAnchor({0.5f, 0});
    hand.setPosition({5, 20});
    hand.setScale(1, 3);
    hand.setRotation(90);
    // The point is 10 above the anchor at {2, 0}: scaled to 30 and turned to the right it is at
    // {35, 20} in the parent, which is then doubled and moved by 100.
    EXPECT_LT((hand.toWorld({2, 10}) - Vec2{170, 40}).length(), 0.001f);
    EXPECT_LT((hand.toLocal({110, 44}) - Vec2{0, 0}).length(), 0.001f);
}

TEST_F(NodeTest, NodesMayRemoveOthersAsTheyEnterAndLeave) {
    Node& group = make<Node>();
    auto& first = group.add<Visitor>();
    auto& second = group.add<Visitor>();
    auto& third = group.add<Visitor>();
    int exits = 0;
    first.entered = [&] { second.removeFromParent(); };
    second.entered = second.left = [] { FAIL() << "it was never in the scene"; };
    // Removes the third node while the group is leaving; that node must still hear of its exit
    // just once.
    first.left = [&] { third.removeFromParent(); };
    third.left = [&] { ++exits; };
    scene.addChild(group);
    EXPECT_TRUE(third.isRunning());
    scene.removeAllChildren();
    EXPECT_EQ(exits, 1);
}

TEST_F(NodeTest, MistakesInTheTreeAreLoggedAndChangeNothing) {
    const LogCapture log;
    Node& outer = scene.add<Node>();
    outer.setName("outer");
    outer.add<Node>().addChild(outer);
    EXPECT_EQ(outer.parent(), &scene);
    // The lookups return references, so a failed one gives a node without a parent instead of
    // null. Three of them and the refused circle make the four logged lines.
    EXPECT_EQ(scene.child("outer/absent").parent(), nullptr);
    EXPECT_EQ(scene.child<Layer>("outer").parent(), nullptr);
    outer.setTag(3);
    EXPECT_EQ(&scene.childByTag(3), &outer);
    EXPECT_EQ(scene.childByTag(4).parent(), nullptr);
    EXPECT_EQ(log.lines.size(), 4U);
}

TEST_F(NodeTest, WhatAFrameStoresIsSavedAtItsEndAndNoSooner) {
    store().setInt("coins", 5);
    scene.run(call([] { store().setBool("dress", true); }));
    // Runs after the call above in the same frame, when nothing may have been saved yet.
    scene.run(call([this] { EXPECT_TRUE(saveFile.values.empty()); }));
    wait();
    EXPECT_EQ(saveFile.values, (StoredValues{{"coins", std::int64_t{5}}, {"dress", true}}));

    store().setInt("coins", 6);
    // Going to the background saves at once, with no frame in between.
    engine.enterBackground();
    EXPECT_EQ(saveFile.values["coins"], StoredValue(std::int64_t{6}));
}

}  // namespace
