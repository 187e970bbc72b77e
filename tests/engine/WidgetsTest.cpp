/*
 * Checks four widgets through taps and rendered pixels: a menu with overlapping items, a grid
 * effect, drawn lines and a motion streak. The pixel tests sample points just inside and just
 * outside an expected edge, so a small shift in geometry fails them.
 */
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/GridNode.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MotionStreak.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};

using MenuTest = EngineTest;
using WidgetPixels = PixelTest;

TEST_F(MenuTest, TapsTheTopmostShownItemWhenTheFingerLiftsOnIt) {
    addPicture("item.png", Image::filled(40, 40, kRed));
    std::string tapped;
    auto& menu = scene.add<Menu>();
    menu.setPosition({50, 50});
    menu.add<MenuItem>("item.png", [&](MenuItem&) { tapped += "lower "; });
    auto& upper = menu.add<MenuItem>("item.png", [&](MenuItem& sender) {
        tapped += "upper ";
        sender.setVisible(false);
    });
    // Mirroring gives the item a negative width in the world, and it must still be hit.
    upper.setScale(-1, 1);

    down({60, 50});
    // A lift away from the item taps nothing. The next tap hides the upper item, which lets the
    // one after it reach the lower, and under a hidden scene neither answers.
    up({150, 50});
    tap({60, 50});
    tap({60, 50});
    scene.setVisible(false);
    tap({60, 50});
    EXPECT_EQ(tapped, "upper lower ");
}

TEST_F(WidgetPixels, TilesShrinkAwayTowardsTheTopRight) {
    auto& grid = scene.add<GridNode>();
    grid.add<Sprite>(Texture::of(Image::filled(400, 200, kRed)));
    // Five by five tiles are 40 by 20 each, so the middle one starts at x = 80 and has shrunk past
    // 83 by half time.
    grid.run(grid.fadeOutTiles(1, 5, 5));
    wait(0.5);
    EXPECT_TRUE(shows({20, 10}, kBlack));
    EXPECT_TRUE(shows({100, 50}, kRed)) << "the middle tile's middle";
    EXPECT_TRUE(shows({83, 50}, kBlack)) << "the middle tile's edge";
    EXPECT_TRUE(shows({199, 99}, kRed));
    wait(0.5);
    EXPECT_TRUE(shows({180, 90}, kBlack));
}

TEST_F(WidgetPixels, LinesKeepTheWidthThatTheyWereDrawnWith) {
    auto& lines = scene.add<DrawNode>(20.0f);
    lines.drawLine({20, 50}, {80, 50}, kRed);
    // The line drawn with 20 reaches 10 to either side of y = 50; a width of 2 applied afterwards
    // would leave 58 black.
    lines.setLineWidth(2);
    EXPECT_TRUE(shows({50, 58}, kRed));
    EXPECT_TRUE(shows({50, 62}, kBlack));
}

TEST_F(WidgetPixels, AStreakLiesWhereItsNodeWasAndFades) {
    addPicture("streak.png", Image::filled(8, 8, kWhite));
    auto& streak = scene.add<MotionStreak>(1.0f, 1.0f, 10.0f, kRed, "streak.png");
    streak.setPosition({20, 50});
    // A frame passes at each place, so that the streak takes note of both ends. Its width of 10
    // reaches from 45 to 55.
    wait();
    streak.setPosition({180, 50});
    wait();
    EXPECT_TRUE(shows({100, 53}, kRed));
    EXPECT_TRUE(shows({100, 57}, kBlack));
    wait(1.1);
    EXPECT_TRUE(shows({100, 53}, kBlack));
}

}  // namespace
