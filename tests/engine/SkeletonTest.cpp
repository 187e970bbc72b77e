/*
 * Plays a small skeleton from files written into a test folder and checks it by the pixels it
 * shows. The fixture writes the skeleton, its atlas description and the picture; a test then loads
 * them by hand, through a layout, or in damaged form. Loaded armatures are found by name, so a
 * damaged file must leave none behind.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextureCache.h"
#include "engine/layout/Layout.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr Color kRed = Color::hex(0xFF0000), kBlue = Color::hex(0x0000FF);

/// A blue post, and a red flag 20 above it that slides 60 to the right in a second.
const std::string kFlag = R"({"name": "flag", "frameRate": 10, "armature": [{"name": "flag_armature",
    "bone": [{"name": "top", "parent": "root", "transform": {"y": -20}}, {"name": "root"}],
    "slot": [{"name": "post", "parent": "root"}, {"name": "cloth", "parent": "top"}],
    "skin": [{"slot": [{"name": "post", "display": [{"name": "blue"}]}, {"name": "cloth", "display": [{"name": "red"}]}]}],
    "animation": [{"name": "slide", "duration": 10,
        "bone": [{"name": "top", "translateFrame": [{"duration": 10, "tweenEasing": 0}, {"x": 60}]}]}]}]})";

class SkeletonTest : public PixelTest {
protected:
    SkeletonTest() {
        assetFolder.write("fair/flag_ske.json", kFlag);
        assetFolder.write("fair/flag_tex.json", R"({"name": "flag", "imagePath": "flag.png", "SubTexture": [
            {"name": "red", "width": 10, "height": 10}, {"name": "blue", "y": 10, "width": 10, "height": 10}]})");
        Image atlas = Image::filled(10, 20, kBlue);
        // Paints the upper ten rows red and leaves the lower ten blue, to match the two regions of
        // the atlas, which counts y from the top.
        for (int i = 0; i < 100; ++i) atlas.setPixel(i % 10, i / 10, kRed);
        addPicture("fair/flag.png", atlas);
    }
};

TEST_F(SkeletonTest, PlaysItsCountAndThenHoldsOrLoopsForEver) {
    skeletons().loadSkeleton("fair/flag_ske.json");
    skeletons().loadAtlas("fair/flag_tex.json");
    // Loading the atlas reads its description alone; the picture waits until a skeleton needs it.
    EXPECT_EQ(textures().count(), 0u);
    auto& flag = scene.add<Skeleton>("flag_armature");
    flag.setPosition({50, 40});
    EXPECT_TRUE(shows({50, 40}, kBlue));
    EXPECT_TRUE(shows({50, 60}, kRed));

    // Each play starts afresh. After 2.5 seconds two passes are over and the flag holds its last
    // place, 50 + 60 = 110, while a third pass or an endless loop is halfway, at 50 + 30 = 80.
    for (const auto& [times, x] : {std::pair{2, 110.f}, {3, 80.f}, {0, 80.f}, {-1, 80.f}}) {
        flag.play("slide", times);
        wait(2.5);
        EXPECT_TRUE(shows({x, 60}, kRed)) << times;
        EXPECT_EQ(flag.isPlaying(), times != 2);
    }
}

TEST_F(SkeletonTest, PlaysByItselfInALayout) {
    assetFolder.write("fair.csb", R"(<layout><skeleton file="fair/flag_ske.json" at="50 40"/></layout>)");
    scene.addChild(Layout::load("fair.csb"));
    // Nobody calls play here. At 1.5 seconds a loop is halfway through its second pass, at 80; a
    // single pass would rest at 110.
    wait(1.5);
    EXPECT_TRUE(shows({80, 60}, kRed));
}

TEST_F(SkeletonTest, AMalformedFileIsNamedInTheLogAndShowsNothing) {
    // Replaces the first match in a copy of the flag. The text must occur in it, or replace throws
    // for a position past the end.
    const auto with = [](std::string_view sound, std::string_view broken) {
        return std::string(kFlag).replace(kFlag.find(sound), sound.size(), broken);
    };
    // In order: a text cut short, nesting deep enough to exhaust a recursive parser, a list where
    // an object belongs, no armature, two bones that are each other's parent, a slot on an unknown
    // bone, a number beyond float, a frame rate of zero and a curve with too few numbers.
    const std::string cases[] = {
        kFlag.substr(0, 200),
        std::string(200'000, '['),
        "[]",
        R"({"name": "flag"})",
        with(R"({"name": "root"})", R"({"name": "root", "parent": "top"})"),
        with(R"("parent": "top")", R"("parent": "pole")"),
        with("-20", "1e300"),
        with(R"("frameRate": 10)", R"("frameRate": 0)"),
        with(R"("tweenEasing": 0)", R"("curve": [1])"),
    };
    int number = 0;
    for (const std::string& content : cases) {
        const LogCapture log;
        const std::string file = std::to_string(++number) + "_ske.json";
        assetFolder.write(file, content);
        // A failed load still yields a node that can be added and played, and the failure is
        // logged once, not again by play.
        scene.addChild(Skeleton::load(file)).play("slide");
        EXPECT_EQ(log.count("cannot load " + file), 1) << file;
    }
    // None of the damaged files may have left its armature behind, so this name is reported as not
    // found.
    scene.add<Skeleton>("flag_armature").play("slide");
    wait();
    EXPECT_TRUE(shows({2, 2}, kBlack));
    EXPECT_EQ(assets().takeMissing(), std::vector<std::string>{"armature flag_armature"});
}

}  // namespace
}  // namespace engine
