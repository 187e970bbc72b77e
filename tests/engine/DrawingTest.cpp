/*
 * Draws small flat patches and reads pixels back to check blending, clipping, text, captured
 * pictures and the loading of image files. `addPatch` gives a 40 by 40 sprite centred on its
 * point, so by default it covers 30 to 70 both ways, and `shows` compares the colour at a window
 * point with the one expected. Window points count y upwards but image rows run downwards, which
 * matters wherever a test mixes the two.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Format.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

Sprite& addPatch(Node& parent, Color color, Vec2 middle = {50, 50}) {
    auto& patch = parent.add<Sprite>(Texture::of(Image::filled(40, 40, color)));
    patch.setPosition(middle);
    return patch;
}

/// Lets its children show only inside its box.
struct Window : Node {
    // The base class draws inside the callback, so the clip covers the whole subtree and ends
    // before the next sibling is drawn.
    void drawTree(Canvas& canvas, const Placement& placement) override {
        canvas.clipped(worldBox(), [&] { Node::drawTree(canvas, placement); });
    }
};

using DrawingTest = PixelTest;

TEST_F(DrawingTest, ColoursBlendByAlphaOpacityAndTint) {
    addPatch(scene, kBlue);
    Node& group = scene.add<Node>();
    Sprite& glass = addPatch(group, {255, 255, 0, 128});
    // The glass counts for 128 of 255, and the blue beneath keeps the other 127.
    EXPECT_TRUE(shows({50, 50}, {128, 128, 127}));
    glass.setTint(kRed);
    group.setOpacity(128);
    EXPECT_TRUE(shows({50, 50}, {128, 0, 127}));
    // Only now does the group's opacity reach its child: 128 * 128 / 255 is 64, which leaves 191
    // of the blue.
    group.setPassesColorOn(true);
    EXPECT_TRUE(shows({50, 50}, {64, 0, 191}));
    // The light is added, so the blue beneath stays at 255.
    glass.setBlend(Blend::Additive);
    EXPECT_TRUE(shows({50, 50}, {64, 0, 255}));
}

TEST_F(DrawingTest, APictureWithClearMarginsStandsUprightFlipsAndTurnsClockwise) {
    Image picture = Image::filled(60, 60, kTransparent);
    // A white square of 10 by 10, 10 in from the left and the top. The sprite's left edge is at
    // 120 and its top at 80, so the square begins at x 130 and its highest row of pixels is y 69.
    for (int i = 0; i < 100; ++i) picture.setPixel(10 + i % 10, 10 + i / 10, kWhite);
    auto& sprite = scene.add<Sprite>(Texture::of(picture));
    sprite.setPosition({150, 50});
    EXPECT_TRUE(shows({130, 69}, kWhite));
    EXPECT_TRUE(shows({129, 69}, kBlack));
    EXPECT_TRUE(shows({130, 70}, kBlack));
    sprite.setFlipped(false, true);
    EXPECT_TRUE(shows({135, 35}, kWhite));
    sprite.setRotation(90);
    EXPECT_TRUE(shows({135, 65}, kWhite));
    EXPECT_TRUE(shows({135, 35}, kBlack));
}

TEST_F(DrawingTest, APictureIsDrawnWhateverFractionsItsSizeHas) {
    Image picture = Image::filled(61, 61, kWhite);
    // Over 61 * 9 steps `i / 9` runs along the full side and `i % 9` over nine pixels, which
    // clears the nine left columns and the nine bottom rows.
    for (int i = 0; i < 61 * 9; ++i) {
        picture.setPixel(i % 9, i / 9, kTransparent);
        picture.setPixel(i / 9, 60 - i % 9, kTransparent);
    }
    Sprite& sprite = addPatch(scene, kWhite);
    for (int tenths = 300; tenths < 340; ++tenths) {
        const float side = static_cast<float>(tenths) / 10;
        sprite.setTexture(std::make_shared<Texture>(Size{side, side}, [&] { return picture; }));
        EXPECT_TRUE(shows({50, 50}, kWhite)) << side;
    }
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirNode) {
    auto& outer = scene.add<Window>();
    outer.setSize({60, 60});
    auto& inner = outer.add<Window>();
    // The inner box reaches from 40 to 100, but the outer one ends at 60, so the red patch can
    // show from 40 to 60.
    inner.setPosition({40, 40});
    inner.setSize({60, 60});
    addPatch(inner, kRed, {10, 10});
    addPatch(outer, kGreen, {60, 10});
    addPatch(scene, kBlue, {150, 50});
    for (const auto& [point, color] : {std::pair{Vec2{40, 40}, kRed},
                                       {{59, 59}, kRed},
                                       {{39, 50}, kBlack},
                                       {{50, 60}, kBlack},
                                       {{59, 10}, kGreen},
                                       {{60, 10}, kBlack},
                                       {{150, 50}, kBlue}}) {
        EXPECT_TRUE(shows(point, color)) << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, ALabelPaintsItsTextInsideItsBox) {
    auto& label = scene.add<Label>(TextStyle{.fontSize = 60, .color = kRed, .box = {80, 40}}, "far too long to fit");
    label.setPosition({100, 50});
    const auto inked = [this](const Rect& area) {
        const Image image = pixels();
        int count = 0;
        for (int i = 0; i < image.width * image.height; ++i) {
            const int column = i % image.width;
            const int row = i / image.width;
            count += image.pixel(column, row).r > 128 &&
                     area.contains({static_cast<float>(column), static_cast<float>(row)});
        }
        return count;
    };
    EXPECT_GT(inked(label.worldBox()), 100);
    // As much ink inside the box as in the whole window means that none lies outside.
    EXPECT_EQ(inked(label.worldBox()), inked(Rect::of(windowSize())));
    label.setText("");
    EXPECT_EQ(inked(Rect::of(windowSize())), 0);
}

TEST_F(DrawingTest, ARenderTextureKeepsNodesAtTheirPlaceInTheWindow) {
    Node& parent = scene.add<Node>();
    parent.setPosition({10, 0});
    auto& sheet = make<RenderTexture>(Size{120, 80});
    // Captured where it stands in the window: 20 in the parent is 30 there, so the patch covers x
    // 10 to 50 and y 0 to 40. The second capture adds to the sheet without wiping it.
    sheet.capture({&addPatch(parent, {255, 0, 0, 128}, {20, 20})});
    sheet.capture({&addPatch(parent, kGreen, {80, 60})});
    parent.removeFromParent();

    ASSERT_TRUE(sheet.printSaveToFile(assetFolder.path() / "sheet.png"));
    const Image saved = assets().image("sheet.png");
    // The bottom row of the file is y 0. The colour is saved at full strength beside its alpha,
    // not multiplied by it.
    EXPECT_EQ(saved.pixel(10, 79), (Color{255, 0, 0, 128}));
    EXPECT_EQ(saved.pixel(9, 79), kTransparent);
    EXPECT_EQ(saved.pixel(109, 0), kGreen);

    // The sheet is 120 by 80 round {140, 40}, so its corner lies at {80, 0} and what was captured
    // at x 30 shows at 110.
    scene.addChild(sheet).setPosition({140, 40});
    EXPECT_TRUE(shows({110, 20}, {128, 0, 0}));
    EXPECT_TRUE(shows({170, 60}, kGreen));
    sheet.clear();
    EXPECT_TRUE(shows({170, 60}, kBlack));
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsLoggedOnceAndDrawsNothing) {
    addPicture("whole.png", Image::filled(40, 40, kRed));
    // The PNG signature and header chunk take 8 + 25 bytes, so the cut falls in what follows the
    // header.
    assetFolder.write("cut.png", assets().read("whole.png")->substr(0, 45));
    assetFolder.write("text.png", "no picture");
    for (const char* file : {"absent.png", "text.png", "cut.png"}) {
        const LogCapture log;
        for (int i = 0; i < 2; ++i) addPatch(scene, kRed).setImage(file);
        EXPECT_TRUE(shows({50, 50}, kBlack)) << file;
        EXPECT_EQ(log.count(file), 1) << file;
    }
    // Files that exist but cannot be decoded do not count as missing.
    EXPECT_EQ(assets().takeMissing(), std::vector<std::string>{"absent.png"});
}

TEST_F(DrawingTest, APurgeSparesWhatIsShown) {
    assets().addSearchPath("common");
    addPicture("common/red.png", Image::filled(40, 40, kRed));
    addPicture("green.png", Image::filled(10, 20, kGreen));
    Sprite& sprite = addPatch(scene, kBlue);
    sprite.setImage("red.png");
    EXPECT_TRUE(shows({50, 50}, kRed));
    sprite.setImage("green.png");
    engine.purgeCaches();
    // The red picture is no longer shown and goes, while the sprite still holds the green one.
    EXPECT_EQ(textures().count(), 1U);
    EXPECT_EQ(sprite.size(), (Size{10, 20}));
    EXPECT_TRUE(shows({50, 50}, kGreen));
}

TEST_F(DrawingTest, PicturesDecodedAheadAreFetchedOnceAndDrawnAsTheyWouldBe) {
    assets().addSearchPath("common");
    for (const auto& [file, color] : {std::pair{"red.png", kRed}, {"green.png", kGreen}}) {
        addPicture(format("common/{}", file), Image::filled(40, 40, color));
    }
    int fetches = 0;
    const TextureRef blue =
        std::make_shared<Texture>(Size{40, 40}, [&fetches] { return ++fetches, Image::filled(40, 40, kBlue); });
    std::vector<Node*> cells;
    for (int i = 0; i < 3; ++i) {
        Node& cell = scene.add<Node>();
        cell.setPosition({static_cast<float>(60 * i), 0});
        addPatch(cell, kBlack).setImage(i == 1 ? "green.png" : "red.png");
        addPatch(cell, kBlack, {50, 20}).setTexture(blue);
        cells.push_back(&cell);
    }

    for (Node* cell : cells) preparePictures(*cell);
    // Had they waited for the frame, these would show the files as they are now.
    for (const char* file : {"common/red.png", "common/green.png"}) addPicture(file, Image::filled(40, 40, kWhite));
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(shows({50, 50}, kRed));
    EXPECT_TRUE(shows({110, 50}, kGreen));
    EXPECT_TRUE(shows({170, 20}, kBlue));
    EXPECT_EQ(fetches, 1);
}

struct TwinTest : PixelTest, testing::WithParamInterface<float> {
    TwinTest() : PixelTest({100, GetParam()}) {}
};

TEST_P(TwinTest, OnlyTallWindowsDrawTheSharperTwin) {
    addPicture("hat.png", Image::filled(20, 20, kRed));
    addPicture("hat@2x.png", Image::filled(40, 40, kGreen));
    addPatch(scene, kBlue).setImage("hat.png");
    // The twin has 40 pixels a side but is drawn at the plain picture's size of 20, so the patch
    // ends at 60 in both windows. 768 still gets the plain picture, 769 the twin.
    EXPECT_TRUE(shows({59, 59}, GetParam() > 768 ? kGreen : kRed));
    EXPECT_TRUE(shows({60, 59}, kBlack));
    EXPECT_EQ(assets().image("hat.png").pixel(0, 0), kRed);
}

INSTANTIATE_TEST_SUITE_P(Heights, TwinTest, testing::Values(768, 769));

}  // namespace
