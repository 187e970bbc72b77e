/*
 * Checks the tools that read and change pictures pixel by pixel: hit test, brush, flood fill, line
 * drawing and bites. Apart from the line test, a test puts a picture of 60 x 60 on the stage at
 * twice its size, touches it through world(), and then looks at the answer or at the pixels of the
 * image the tool keeps. Tools find a picture by its file name, so the name handed to them must be
 * the "picture.png" that showPicture() wrote.
 */
#include "game/framework/FrameworkTest.h"
#include "game/framework/pixels/ColorManager.h"
#include "game/framework/pixels/DrawLineManager.h"
#include "game/framework/pixels/DrawManager.h"
#include "game/framework/pixels/EatManager.h"
#include "game/framework/pixels/HitManager.h"

#include <set>

using namespace game;

namespace {

constexpr int kSide = 60;
constexpr Color kRed{250, 0, 0};
constexpr Color kBlue{0, 0, 250};

int countOf(const Image& image, Color color) {
    int count = 0;
    for (int i = 0; i < image.width * image.height; ++i)
        count += image.pixel(i % image.width, i / image.width) == color;
    return count;
}

class PixelToolsTest : public FrameworkTest {
protected:
    /// Shows the picture, as "picture.png", at twice its size.
    Sprite& showPicture(const Image& image) {
        addPicture("picture.png", image);
        auto& sprite = stage().add<Sprite>("picture.png");
        // With the anchor in the lower left corner, a place x to the right and y up in the picture
        // lies at world(x, y).
        sprite.setAnchor({});
        sprite.setPosition(world(0, 0));
        sprite.setScale(2);
        return sprite;
    }

    static Vec2 world(float x, float y) { return Vec2{100, 100} + Vec2{x, y} * 2; }
    // Images count rows from the top, the stage from the bottom: height 50 is row 10. A y of 0
    // would give row 60, one past the last.
    static Color at(const Image& image, int x, int y) { return image.pixel(x, image.height - y); }
};

TEST_F(PixelToolsTest, ATouchHitsWithinFourUnitsOfWhatIsDrawn) {
    Image image = Image::filled(kSide, kSide, {4, 4, 4, 4});
    // An opacity of 5 counts as drawn and 4 does not. The reach is a square: the hits below are 4
    // off on both axes at once.
    image.setPixel(20, 10, {0, 0, 0, 5});
    Sprite& sprite = showPicture(image);
    const auto hits = [&](float x, float y) {
        return HitManager::getInstance().getIsClickNodeImage(&sprite, world(x, y), "picture.png");
    };
    EXPECT_TRUE(hits(16, 46) && hits(24, 54));
    EXPECT_FALSE(hits(15, 50) || hits(25, 50) || hits(20, 45) || hits(20, 55));
    EXPECT_FALSE(hits(0, 0) || hits(kSide, kSide));
    stage().setVisible(false);
    EXPECT_FALSE(hits(20, 50));
}

TEST_F(PixelToolsTest, TheBrushPaintsAStrokeAndShowsItAtEveryThirdMove) {
    Sprite& sprite = showPicture(Image::filled(kSide, kSide, kRed));
    addPicture("brush.png", Image::filled(kSide, kSide, kBlue));
    DrawManager& painter = DrawManager::getInstance();
    const TextureRef untouched = sprite.texture();
    painter.onDrawBegan(world(10, 30));
    // The old texture still shows after the first and second move, and the third puts up the new
    // one.
    for (const float x : {20, 30, 40}) {
        EXPECT_EQ(sprite.texture(), untouched);
        painter.drawImage(&sprite, world(x, 30), "picture.png", "brush.png", DRAW_COPY, 3, true);
    }
    EXPECT_NE(sprite.texture(), untouched);
    const Image& painted = painter.getInitImageIcon("picture.png");
    // Columns 10 to 40 are 31, the brush reaches 5 further at each end, and 3 rows on either side
    // of the middle one make 7: 41 x 7 = 287 pixels.
    EXPECT_EQ(countOf(painted, kBlue), (5 + 31 + 5) * 7);

    painter.drawImage(&sprite, world(20, 30), "picture.png", "picture.png", DRAW_CLEAR, 3, false);
    // One pass clears only in part: red rises from 0 to 100, not to the picture's 250. The
    // reference follows the tool's live image, so it need not be fetched again.
    EXPECT_EQ(at(painted, 20, 30).r, 100);
    painter.clearDrawImage("picture.png");
    painter.drawImage(&sprite, world(20, 30), "picture.png", "brush.png", DRAW_COVER, 4, false);
    EXPECT_EQ(at(painted, 20, 30), kBlue);
    // The paint thins out towards the rim of size 4: at 2 away each colour has half of 250, which
    // is 125, and at 4 away nothing is left of it.
    EXPECT_EQ(at(painted, 22, 30), (Color{125, 0, 125}));
    EXPECT_EQ(at(painted, 24, 30), kRed);
}

TEST_F(PixelToolsTest, TheBrushKeepsToTheDataOfBothPictures) {
    Sprite& sprite = showPicture(Image::filled(kSide, kSide, kRed));
    addPicture("small.png", Image::filled(2, 2, kBlue));
    DrawManager& painter = DrawManager::getInstance();
    painter.onDrawBegan(world(-500, -500));
    // Stroke and size reach far past both pictures, yet only the 2 x 2 pixels that the small one
    // has are copied.
    painter.drawImage(&sprite, world(500, 500), "picture.png", "small.png", DRAW_COPY, 100, true);
    EXPECT_EQ(countOf(painter.getInitImageIcon("picture.png"), kBlue), 4);
}

TEST_F(PixelToolsTest, AFillStopsAtLinesRunsOnPastTheSidesAndCanBePaintedOver) {
    // A line from top to bottom, and a box beside it. Rows run on from one side of the picture into the next row.
    Image image = Image::filled(kSide, kSide, kWhite);
    for (int i = 0; i < kSide; ++i) image.setPixel(20, i, kBlack);
    for (int i = 30; i <= 50; ++i) {
        for (const int edge : {20, 40}) {
            image.setPixel(i, edge, kBlack);
            image.setPixel(edge + 10, i - 10, kBlack);
        }
    }
    constexpr int kInBox = 19 * 19;
    // All 3600 pixels less the 60 of the line and the 21 x 21 of the box with its border: 3099.
    constexpr int kOutside = kSide * kSide - kSide - 21 * 21;
    ColorManager& colours = ColorManager::getInstance();
    colours.addColorImage(showPicture(image), "picture.png");
    colours.drawColor(world(20, 30), kRed);
    EXPECT_EQ(countOf(colours.image(), kRed), 0);
    colours.drawColor(world(40, 30), kBlue);
    EXPECT_EQ(countOf(colours.image(), kBlue), kInBox);
    colours.drawColor(world(5, 30), kRed);
    EXPECT_EQ(countOf(colours.image(), kRed), kOutside);

    // The top row too is painted over: the fill leaves no pixel marked behind it.
    colours.drawCircleColor(world(20, 30), kBlue);
    EXPECT_EQ(countOf(colours.image(), kRed), 0);
    EXPECT_EQ(countOf(colours.image(), kBlue), kOutside + kInBox);
}

TEST_F(PixelToolsTest, LinesJoinUpForAsLongAsTheirDrawingIsThere) {
    DrawLineManager& lines = DrawLineManager::getInstance();
    lines.onDrawBegin({1, 1});
    // There is no drawing yet, so this move neither draws nor shifts the starting point: the first
    // segment still begins at (1, 1).
    lines.onDrawMove({9, 9}, 3, kRed);
    lines.addDraw(stage());
    lines.onDrawMove({2, 2}, 3, kRed);
    lines.onDrawMove({3, 3}, 5, kBlue);
    const auto& segments = stage().firstChild<DrawNode>().segments();
    ASSERT_EQ(segments.size(), 2U);
    EXPECT_TRUE(isAt(segments[0].from, {1, 1}));
    EXPECT_TRUE(isAt(segments[1].from, {2, 2}));
    stage().removeAllChildren();
    wait(0.1);
    // The drawing went with the stage's children, and both a move and the removal must cope with
    // that.
    lines.onDrawMove({4, 4}, 5, kBlue);
    lines.removeDraw();
}

TEST_F(PixelToolsTest, ABiteIsADiscASquareOrAnOblongAndCanBeUndone) {
    Sprite& sprite = showPicture(Image::filled(kSide, kSide, kRed));
    EatManager& bites = EatManager::getInstance();
    const auto areasBitten = [&](Vec2 point) {
        std::set<int> areas;
        // The shape differs from bite to bite, so it takes many tries to meet all three.
        for (int i = 0; i < 40; ++i) {
            bites.onEat(sprite, "picture.png", {.location = world(point.x, point.y)}, 10);
            areas.insert(countOf(bites.getEatImageIcon("picture.png"), kTransparent));
            bites.clearEatImage();
        }
        return areas;
    };
    // 305 pixels are nearer than 10 to the centre, 441 fill the square from -10 to 10, and 861 the
    // oblong that reaches 20 to each side. From 10.5 beside the picture that oblong still covers
    // columns 0 to 9.
    EXPECT_EQ(areasBitten({30, 30}), (std::set{305, 21 * 21, 41 * 21}));
    // Beside the picture only the wide oblong reaches it.
    EXPECT_EQ(areasBitten({-10.5f, 30}), (std::set{0, 10 * 21}));
}

}  // namespace
