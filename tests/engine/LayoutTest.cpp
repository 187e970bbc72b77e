/*
 * Writes layout files into the asset folder, loads them and checks the trees, their timelines and
 * the handling of bad input. `load` stores the text under a file name, `main.csb` unless told
 * otherwise, and adds the built root to the scene, where a test can reach nodes by path and play
 * the timeline. Included files have to be written before the root is loaded.
 */
#include "engine/layout/Layout.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class LayoutTest : public EngineTest {
protected:
    Layout& load(std::string_view content, const std::string& file = "main.csb") {
        assetFolder.write(file, content);
        return scene.addChild(Layout::load(file));
    }
};

TEST_F(LayoutTest, BuildsAFreshTreeEachTime) {
    addPicture("hat.png", Image::filled(20, 10, kWhite));
    assetFolder.write("girl.csb", R"(<layout size="30 60"><node name="hair"/><node name="shoes"/></layout>)");
    Layout& root = load(R"(<layout size="1024 768">
        <sprite name="hat" tag="3" image="hat.png" at="100 50" scale="2 3" opacity="254"/>
        <include name="girl" file="girl.csb" only="shoes" at="5 6"><label name="says" key="hello"/></include>
    </layout>)");
    EXPECT_EQ(root.size(), (Size{1024, 768}));
    // The 20 by 10 picture, scaled to 40 by 30, is centred on its point, while the include has its
    // lower left corner there.
    EXPECT_EQ(root.find("hat", 3)->worldBox(), (Rect{80, 35, 40, 30}));
    EXPECT_EQ(root.child("hat").opacity(), 254);
    EXPECT_EQ(root.child("girl").worldBox(), (Rect{5, 6, 30, 60}));
    EXPECT_TRUE(root.find("girl/shoes"));
    EXPECT_FALSE(root.find("girl/hair"));
    // The label follows a locale that is set after it was built.
    engine.setLocale({"de", [](std::string_view key) { return key == "hello" ? "Hallo" : ""; }});
    EXPECT_EQ(root.child<Label>("girl/says").text(), "Hallo");

    root.removeChild("hat");
    EXPECT_TRUE(Layout::load("main.csb").find("hat"));
}

TEST_F(LayoutTest, ATimelineEasesBetweenKeysAndOutlivesItsNodes) {
    Layout& root = load(R"(<layout>
        <node name="ball">
            <track of="position" keys="1 10 0; 2 20 40 hold; 3 0 0 sine-in; 4 100 0"/>
            <track of="visible" keys="0 true; 2 false"/>
        </node>
        <node name="gone"><track of="x" keys="0 0; 1 5"/></node>
    </layout>)");
    root.removeChild("gone");
    root.run(playTimeline(false));
    Node& ball = root.child("ball");
    // Seen at 0.5, 1.5 and so on. The first place already holds before its key, and a key's word
    // shapes the stretch after it: `hold` keeps {20, 40} until 3, and `sine-in` at 3.5 gives 100 *
    // (1 - cos 45°) = 29.29.
    for (const Vec2 expected : {Vec2{10, 0}, {15, 20}, {20, 40}, {29.29f, 0}, {100, 0}}) {
        wait(0.5);
        EXPECT_LT((ball.position() - expected).length(), 0.01f) << expected.x;
        EXPECT_EQ(ball.isVisible(), expected.x < 20);
        wait(0.5);
    }
    EXPECT_EQ(root.actionCount(), 0);
}

TEST_F(LayoutTest, AnIncludeJoinsTheLoopUnlessItKeepsItsOwnTime) {
    constexpr std::string_view kWalk =
        R"(<layout autoplay="{}"><node name="n"><track of="x" keys="0 0; 1 10"/></node></layout>)";
    assetFolder.write("joins.csb", format(kWalk, "false"));
    assetFolder.write("own.csb", format(kWalk, "true"));
    Layout& root = load(
        R"(<layout duration="1.5"><include name="joins" file="joins.csb"/><include name="own" file="own.csb"/></layout>)");
    root.run(playTimeline(true));
    // The root starts again after 1.5, so 0.2 seconds into its second round x is 2. The other
    // include loops over its own single second, and 0.7 into that x is 7.
    wait(1.7);
    EXPECT_NEAR(root.child("joins/n").position().x, 2, 0.01);
    EXPECT_NEAR(root.child("own/n").position().x, 7, 0.01);
}

TEST_F(LayoutTest, AMalformedFileIsNamedInTheLogAndGivesAnEmptyRoot) {
    // Five thousand nodes inside one another: well formed, but refused like the rest.
    std::string deep = "<layout>";
    for (int i = 0; i < 5000; ++i) deep += "<node>";
    for (int i = 0; i < 5000; ++i) deep += "</node>";
    const std::string contents[] = {
        "",
        "\xFF\xFE\x01 binary",
        "<layout><node>",
        "<node/>",
        "<layout>words</layout>",
        "<layout><node colour='red'/></layout>",
        "<layout><node at='1'/></layout>",
        "<layout><node tag='nan'/></layout>",
        "<layout><node z='1e30'/></layout>",
        "<layout><node><track of='x' keys=''/></node></layout>",
        "<layout><node><track of='x' keys='sine'/></node></layout>",
        "<layout><node><track of='x' keys='1 0; 0 1'/></node></layout>",
        deep + "</layout>",
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.substr(0, 80));
        const LogCapture log;
        // A file name of its own for each content keeps the log counts apart.
        const std::string file = format("bad{}.csb", &content - contents);
        EXPECT_TRUE(load(content, file).children().empty());
        EXPECT_EQ(log.count(file), 1);
    }
}

TEST_F(LayoutTest, IncludesThatGoInACircleEnd) {
    const LogCapture log;
    assetFolder.write("other.csb", "<layout><include file='main.csb'/></layout>");
    // The root, the other layout and the inner `main.csb`, which stays empty and is logged.
    EXPECT_EQ(load("<layout><include file='other.csb'/></layout>").subtree().size(), 3U);
    EXPECT_EQ(log.count("main.csb"), 1);
}

}  // namespace
