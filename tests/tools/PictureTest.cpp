/*
 * Bakes drawings into pictures and looks at single pixels to tell which element, colour or scale
 * reached them. The sample points lie just inside or just outside an edge, so that a box or width
 * that is off by one shows. Most drawings hold flat rectangles, whose colours can be compared
 * exactly.
 */
#include "tools/Workshop.h"

#include <png.h>

namespace {

using engine::Color;
using Picture = Workshop;

constexpr Color kRed = Color::hex(0xFF0000), kGreen = Color::hex(0x00FF00), kBlue = Color::hex(0x0000FF);

TEST_F(Picture, ShowsItsBoxAtBothDensities) {
    draw("a.svg", R"(<defs><rect id="back" x="4" y="2" width="3" height="9" fill="red" data-box="4 2 6 6"/></defs>
                     <rect id="front" x="4" y="2" width="1" height="1" fill="blue"/>)");
    // The box is named in another folder's manifest than the rule that uses it. At scale 1.5 its 5
    // x 3 make 7.5 x 4.5, which must come out as 8 x 5, and the twin doubles those whole numbers
    // to 16 x 10.
    write("z/manifest.txt", "box odd 4,2,5,3");
    write("manifest.txt",
          "picture whole.png a.svg\npicture own.png a.svg#back+front\n"
          "picture odd.png a.svg#back\n  box=odd scale=1.5");
    bake();
    for (const auto& [name, width, height] : {std::tuple{"whole.png", 10, 10}, {"own.png", 6, 6}, {"odd.png", 8, 5}}) {
        const engine::Image one = picture(name), twin = picture(bake::twinOf(name));
        EXPECT_EQ(std::tuple(one.width, one.height, twin.width, twin.height),
                  std::tuple(width, height, 2 * width, 2 * height));
    }
    EXPECT_EQ(picture("whole.png").pixel(4, 2), kBlue);
    // The red rectangle would cover this point, but it stands in defs and shows only when asked
    // for by id.
    EXPECT_EQ(picture("whole.png").pixel(5, 5).a, 0);
    EXPECT_EQ(picture("own.png").pixel(0, 0), kBlue);
    // The rectangle is 3 wide and starts at the box's left edge, so at double density it fills
    // columns 0 to 5 and leaves column 6 empty.
    EXPECT_EQ(picture("own@2x.png").pixel(5, 11), kRed);
    EXPECT_EQ(picture("own@2x.png").pixel(6, 11).a, 0);
}

TEST_F(Picture, ComesInEveryColourAndWording) {
    draw("a.svg", R"(<style>.colour-9{fill:red} .colour-7{fill:blue} .lined{color:lime}</style>
                     <g id="hat"><rect width="{v}" height="5"/><rect y="5" width="{wide}" height="5" fill="currentColor"/></g>
                     <text id="sign" y="9">{word}</text>)");
    // {v} runs over 2 and 3, {c} over the colours, and {n} is the colour's place in the list, so
    // colour 7 has n = 2. The wording holds characters that would break the drawing if they were
    // put in as markup.
    write("manifest.txt",
          "picture hat{v}_{n}_{c}.png a.svg#hat each=2..3 colours=9,7 class=lined wide=4\n"
          "picture sign.png a.svg#sign word=\"Tea & <cake>\"");
    bake();
    EXPECT_EQ(picture("hat2_1_9.png").pixel(1, 1), kRed);
    // The same point is empty in a hat 2 wide and blue in one 3 wide, which shows that the number
    // reached the drawing.
    EXPECT_EQ(picture("hat2_2_7.png").pixel(2, 1).a, 0);
    EXPECT_EQ(picture("hat3_2_7.png").pixel(2, 1), kBlue);
    EXPECT_EQ(picture("hat3_1_9.png").pixel(3, 7), kGreen);
    EXPECT_FALSE(bake::paintedArea(picture("sign.png")).empty());
}

TEST_F(Picture, FitsWhatIsPaintedInItsBoxIntoTheMiddle) {
    draw("a.svg", R"(<rect x="8" y="1" width="50" height="4" fill="red"/>)");
    write("manifest.txt", "picture icon.png a.svg fit=60x42");
    bake();
    const auto [x, y, width, height] = bake::paintedArea(picture("icon.png"));
    // The picture's edge at 10 cuts the rectangle to 2 x 4. Ten times as large it is 20 x 40,
    // which leaves 1 above and below in 42 and 20 on either side in 60.
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(20, 1, 20, 40));
}

TEST_F(Picture, BorrowsThroughOtherFilesWithoutMixingUpNamesakes) {
    draw("shared/base.svg", R"svg(<?use trims.svg?><style>.rose{fill:url(#rose)} .trim{fill:black}</style>
        <linearGradient id="rose"><stop stop-color="red"/></linearGradient>
        <rect id="dot" width="2" height="2" class="rose"/>)svg");
    // The two shared files borrow from each other, so following the borrowing must come to an end.
    draw("shared/trims.svg", R"(<?use base.svg?><use id="bead" href="#dot"/>)");
    draw("hats/a.svg", R"svg(<?use /shared/trims.svg?><style>.trim{fill:lime} .shelf rect{fill:blue}</style>
        <g class="shelf" transform="scale(9)"><rect id="dot" x="4" width="2" height="2"/></g>
        <g id="rose"><use href="#bead"/><use href="#dot"/><rect class="trim" x="8" width="2" height="2"/></g>)svg");
    write("hats/manifest.txt", "picture a.png a.svg#rose");
    bake();
    const engine::Image image = picture("a.png");
    // The bead keeps the red gradient of its own file although "rose" is a group here. The local
    // dot is blue by its shelf's style but not scaled by the shelf, and the local trim stays lime.
    EXPECT_EQ(std::tuple(image.pixel(1, 1), image.pixel(5, 1), image.pixel(9, 1)), std::tuple(kRed, kBlue, kGreen));
}

TEST_F(Picture, HasStraightColoursAndNothingInItsEmptyPixels) {
    draw("a.svg", R"(<rect width="10" height="10" fill="white" fill-opacity="0"/>
                     <rect width="1" height="1" fill="red" fill-opacity=".4"/>)");
    write("manifest.txt", "picture a.png a.svg");
    bake();
    const std::string file = asset("a.png");
    // libpng reads the file directly, so the test sees the stored values and not what the engine's
    // loader makes of them.
    png_image png{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    std::vector<Color> pixels(100), expected(100, engine::kTransparent);
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    // An opacity of 0.4 gives an alpha of 102. Red stays at 255, where colours multiplied by alpha
    // would have 102 there as well.
    expected[0] = {255, 0, 0, 102};
    EXPECT_EQ(pixels, expected);
}

}  // namespace
