/*
 * Checks the frame that lets a finger move, scale and turn a node. Each test starts with one
 * sprite at a known place, puts a frame on it through the manager, and drags either on the sprite
 * or beside it. Where the drag begins decides whether the sprite moves or is resized.
 */
#include "game/extras/ExtrasTest.h"
#include "game/extras/selection/SelectOperateManager.h"

using namespace game;

namespace {

// The scripts below spell this place out as "500 400", so both must change together.
constexpr Vec2 kHome{500, 400};

class SelectionTest : public ExtrasTest {
protected:
    void SetUp() override {
        start();
        toy = open<Sprite>("daily/gift3.png");
        toy->setPosition(kHome);
    }
    static SelectOperateManager& frames() { return SelectOperateManager::getInstance(); }
    void frameToy() { frames().addSelectOperate(*toy, {200, 200}, {800, 600}); }

    // Weak, because the frame may remove the sprite; the reference then turns false instead of
    // dangling.
    Weak<Node> toy;
};

TEST_F(SelectionTest, ADragBesideTheNodeScalesAndTurnsIt) {
    const struct {
        Vec2 from, to;
        float scale, rotation;
    } cases[] = {
        {{100, 100}, {150, -150}, 1.5f, -270}, {{100, 100}, {300, 300}, 2, 0}, {{100, 100}, {20, 20}, 0.5f, 0},
        {{100, 0}, {150, 0}, 1.5f, 0},         {{100, 0}, {0, -100}, 2, 90},
    };
    frameToy();
    // On the diagonals the scale follows the distance from the sprite: 100 to 150 gives 1.5, while
    // 3 times is held at 2 and 0.2 times is raised to 0.5. Only the scale is reset between cases,
    // so the 0 expected after -270 shows that a drag sets the rotation rather than adding to it.
    for (const auto& [from, to, scale, rotation] : cases) {
        toy->setScale(1);
        game().drag({kHome + from, kHome + to});
        EXPECT_NEAR(toy->scaleX(), scale, 0.01);
        EXPECT_NEAR(toy->rotation(), rotation, 0.01);
        EXPECT_EQ(toy->position(), kHome);
    }
}

TEST_F(SelectionTest, ThereIsOneFrameAtATimeUntilATap) {
    frameToy();
    play("shot selection\ndrag 500 400 600 450");
    EXPECT_EQ(toy->position(), (Vec2{600, 450}));
    frames().addSelectOperateNoMove(*toy);
    // This touch begins exactly on the sprite's middle, where there is no distance to compare
    // with, and the scale must stay 1.
    play("expect not shown SelectOperateView\ndown 600 450\nmove 600 450");
    EXPECT_EQ(toy->scaleX(), 1);
    play("move 700 450\nup 700 450\nshot selection-fixed");
    EXPECT_EQ(toy->position(), (Vec2{600, 450}));
    // A tap may wander 30 points along each axis, and not a bit further.
    game().drag({{100, 300}, {130.5f, 270}});
    play("expect shown SelectOperateNoMoveView\ndrag 100 300 130 270\nexpect not shown SelectOperateNoMoveView");
}

TEST_F(SelectionTest, ANodeThatLeftTheBoxGoesWithItsFrameThoughTheFingerCameBack) {
    frameToy();
    const Weak<Node> frame = shown("SelectOperateView");
    play("drag 500 400 800 400 505 400\nwait 0.1");
    EXPECT_FALSE(toy);
    EXPECT_FALSE(frame);
    // The frame is already gone, so removing it again and dragging over the empty place must both
    // pass quietly.
    frames().removeSelectOperate();
    play("drag 500 400 600 400");
}

}  // namespace
