/*
 * Bakes small art folders and checks which assets are made, kept, removed or refused. Each test
 * writes drawings and manifests, bakes, and then often changes one source and bakes again, so the
 * order of its steps matters: later counts depend on what earlier bakes left behind. Faults are
 * looked for in the text of the problems, by file, line and the name at fault.
 */
#include "tools/Workshop.h"

#include <thread>

namespace {

using Baker = Workshop;
using testing::HasSubstr;

TEST_F(Baker, MakesAgainOnlyWhatAChangeShowsIn) {
    const auto shared = [&](const std::string& colour) {
        draw("shared/brushes.svg", R"(<rect id="dot" width="5" height="5" fill=")" + colour + R"("/>)");
    };
    shared("red");
    draw("hats/hats.svg", R"(<?use /shared/brushes.svg?><use id="a" href="#dot"/><circle id="b" r="4"/>)");
    write("hats/manifest.txt", "picture {v}.png hats.svg#{v} each=a,b");
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(bake(), 0);

    // Only a.png borrows the dot. b.png comes from the same drawing but shows nothing of the
    // change, so one picture is made and not two.
    shared("blue");
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(picture("a.png").pixel(2, 2), engine::Color::hex(0x0000FF));

    // Red was baked before, so nothing is made, yet the asset must turn red again: the earlier
    // result has to be brought back.
    shared("red");
    EXPECT_EQ(bake(), 0);
    EXPECT_EQ(picture("a.png").pixel(2, 2), engine::Color::hex(0xFF0000));

    write("hats/manifest.txt", "picture {v}.png hats.svg#{v} each=a,b scale=2");
    EXPECT_EQ(bake(), 2);
}

TEST_F(Baker, RemovesItsOwnStaleAssetsAndKeepsToTheChosenFolders) {
    draw("dot.svg", R"(<circle r="4"/>)");
    write("a/manifest.txt", "picture old/a.png /dot.svg");
    write("b/manifest.txt", "picture b.png /dot.svg");
    folder_.write("assets/notes.txt", "not baked");
    bake();

    write("a/manifest.txt", "picture a.png /dot.svg");
    // These rules, some of them faulty, stand in a folder that the order leaves out. So later.png
    // must not appear, while what b made before has to stay.
    write("b/manifest.txt",
          "picture b.png /dot.svg\npicture later.png /dot.svg\npicture broken.png gone.svg\nnonsense");
    order_.only = {"a"};
    bake();
    // The notes were never baked and so are not the baker's to remove. The folder "old" must go
    // along with the picture in it.
    EXPECT_TRUE(has("a.png") && has("b@2x.png") && has("notes.txt"));
    EXPECT_FALSE(has("old") || has("later.png"));
}

TEST_F(Baker, GivesTheSameBytesWhetherItBakesAloneOrSharesItsCache) {
    draw("dot.svg", R"(<circle r="{v}"/><text y="8">Hi</text>)");
    write("manifest.txt", "picture {v}.png dot.svg each=1..12");
    bake();
    {
        // Leaving this block joins the threads, so the comparison below sees finished folders. The
        // three bakes write to separate asset folders and meet only in the cache.
        std::vector<std::jthread> bakes;
        for (const char* assets : {"one", "two", "three"}) {
            bakes.emplace_back([&, assets] {
                const bake::Order order{order_.art, order_.assets / assets, folder_.path() / "shared-cache"};
                EXPECT_TRUE(bake::bakeAssets(order).problems.empty());
            });
        }
    }
    for (const std::string& output : report_.outputs) {
        for (const char* assets : {"one/", "two/", "three/"}) EXPECT_EQ(asset(assets + output), asset(output));
    }
}

TEST_F(Baker, NamesTheFileOfEveryFaultAndBakesTheRest) {
    // The longer delimiter is needed because the drawing itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    draw("hats/hat.svg", R"svg(<circle id="fine" r="4"/><use id="lost" href="#nowhere"/>
        <circle id="unpainted" r="4" fill="url(#nothing)"/><text id="word">{word}</text>)svg");
    draw("hats/torn.svg", "\n<g>");
    draw("hats/twins.svg", R"(<g id="a"/><g id="a"/>)");
    draw("hats/borrower.svg", "<?use torn.svg?>");
    const std::pair<std::string, std::string> cases[] = {
        {"picture a.png gone.svg", "hats/gone.svg"},
        {"picture a.png borrower.svg", "hats/torn.svg:2"},
        {"picture a.png twins.svg", "hats/twins.svg has the id \"a\" twice"},
        {"picture a.png hat.svg#brim", "hats/hat.svg has no element \"brim\""},
        {"picture a.png hat.svg#lost", "\"nowhere\""},
        {"picture a.png hat.svg#unpainted", "\"nothing\""},
        {"picture a.png hat.svg#word", "{word} of hats/hat.svg"},
        {"picture a.png hat.svg#word word=\U0010FFF0", "hats/hat.svg: no font"},
        {"picture a.png hat.svg#fine colors=1,2", "\"colors\""},
        {"picture a.png hat.svg#fine box=crown", "\"crown\""},
        {"picture a.png hat.svg#fine scale=0", "0 x 0"},
        {"picture a.png hat.svg#fine box=20,20,5,5 fit=8x8", "nothing in the box"},
        {"picture a.png hat.svg#fine each=1,2", "makes a.png too"},
        {"picture ../a.png hat.svg#fine", "no path"},
        {"cake a.png hat.svg", "\"cake\""},
    };
    for (const auto& [rule, complaint] : cases) {
        // With the assets gone, fine.png can only be there if this bake put it there, in spite of
        // the fault on the line above it.
        std::filesystem::remove_all(order_.assets);
        write("hats/manifest.txt", "# Hats\n" + rule + "\npicture fine.png hat.svg#fine");
        EXPECT_THAT(problems(), testing::AllOf(testing::StartsWith("hats/manifest.txt:2: "), HasSubstr(complaint)));
        EXPECT_TRUE(has("fine.png")) << rule;
    }
}

TEST_F(Baker, RefusesALayoutThatNamesWhatNobodyMakes) {
    draw("dot.svg", R"(<circle r="4"/>)");
    write("girl.xml", R"(<layout><node name="face"/></layout>)");
    write("english.txt", "100 = Hello");
    // The rule for the picture is kept apart, so that the last step can take it away and leave the
    // rest as it was.
    const std::string rules = "texts language/language_yingyu.xml english.txt\nlayout {v}.csb {v}.xml each=shop,girl\n";
    write("manifest.txt", rules + "picture common/dot.png dot.svg");
    // In the third case the sprite starts with a picture that exists and changes to a missing one
    // later, so the keys of a track must be checked too. In the sixth, "face" is found in girl.xml
    // and only "hat" is at fault.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite image="gone.png"/>)", "gone.png"},
        {R"(<node><include file="gone.csb"/></node>)", "gone.csb"},
        {R"(<sprite image="dot.png"><track of="image" keys="0 dot.png; 1 gone.png"/></sprite>)", "gone.png"},
        {R"(<label key="101"/>)", "101"},
        {R"(<include file="shop.csb"/>)", "includes itself"},
        {R"(<include file="girl.csb" only="face hat"/>)", "\"hat\""},
        {"\n<node colour='red'/>", "line 2"},
    };
    for (const auto& [content, complaint] : cases) {
        write("shop.xml", R"(<layout size="9 9">)" + content + "</layout>");
        EXPECT_THAT(problems(), testing::AllOf(HasSubstr("shop.xml"), HasSubstr(complaint)));
    }

    write("shop.xml", R"(<layout size="9 9"><sprite image="dot.png"/><label key="100"/></layout>)");
    bake();
    // shop.xml stays as it was, but no rule makes its dot.png any more. A result kept from the
    // bake before must not hide that.
    write("manifest.txt", rules);
    EXPECT_THAT(problems(), HasSubstr("dot.png")) << "an unchanged layout is checked again";
}

}  // namespace
