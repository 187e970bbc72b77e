/*
 * Plays particle systems from small files written on the spot and checks where their dots show,
 * how long they last and how bad files are treated. `dots` builds a file's text and `play` loads
 * it into an emptied scene at {100, 50}; a test then lets time pass and reads pixels or counts.
 * The last test covers the reading of property lists in general.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr Color kDim{100, 0, 0};

/// A particle file of one still dot that lives for two seconds, unless `settings` say otherwise.
std::string dots(Dictionary settings) {
    // `merge` leaves keys that are already there alone, so the caller's settings win over these
    // defaults.
    settings.merge(Dictionary{{"pictures", "dot.png"}, {"burst", "1"}, {"life", "2"}, {"size", "6"}, {"fade", "1"}});
    std::string entries;
    for (const auto& [key, value] : settings) entries += format("<key>{}</key><string>{}</string>", key, value);
    return format("<plist><dict>{}</dict></plist>", entries);
}

class ParticlePixels : public PixelTest {
protected:
    ParticlePixels() { addPicture("dot.png", Image::filled(16, 16, kDim)); }

    ParticleSystem& play(const Dictionary& settings) {
        scene.removeAllChildren();
        const std::string file = format("dots{}.plist", ++files);
        assetFolder.write(file, dots(settings));
        auto& system = scene.add<ParticleSystem>(file);
        system.setPosition({100, 50});
        return system;
    }

    int files = 0;
};

TEST_F(ParticlePixels, FlyFallAndCircleAtTheScaleOfTheirNode) {
    // The first dot goes 30 along and falls by half of 40. In the second row drag stops the flight
    // after 400 / 10 = 40, and the pull nears 100 / 10 a second with 0.1 seconds lost, which makes
    // 9. In the third, half of the two seconds shrinks the radius to 20 while the orbit turns 90
    // degrees, so the dot is straight above.
    const std::pair<Dictionary, Vec2> kAfterASecond[] = {
        {{{"angle", "0"}, {"speed", "30"}, {"gravity", "0 -40"}}, {30, -20}},
        {{{"angle", "180"}, {"speed", "400"}, {"drag", "10"}, {"gravity", "0 100"}}, {-40, 9}},
        {{{"angle", "0"}, {"emitter", "radial"}, {"radius", "40"}, {"end-radius", "0"}, {"orbit", "90"}}, {0, 20}},
    };
    for (const auto& [settings, place] : kAfterASecond) {
        play(settings).setScale(2);
        wait(1);
        // At scale 2 the dot of 6 is 12 wide, so 4 off its middle is inside and 8 is outside.
        EXPECT_TRUE(shows(Vec2{104, 54} + place * 2, kDim)) << place.x;
        EXPECT_TRUE(shows(Vec2{108, 50} + place * 2, kBlack)) << place.x;
    }
}

TEST_F(ParticlePixels, StayBehindOrFollowTheirEmitter) {
    for (const auto& [manner, x] : {std::pair{"stay", 100.0f}, {"follow", 150.0f}}) {
        auto& system = play({{"particles", manner}});
        // The dot has to be born before the emitter moves, or both manners would show it at 150.
        wait();
        system.setX(150);
        wait();
        EXPECT_TRUE(shows({x, 50}, kDim)) << manner;
    }
}

TEST_F(ParticlePixels, AddTheirLight) {
    play({{"burst", "2"}, {"blend", "add"}});
    wait();
    EXPECT_TRUE(shows({100, 50}, {200, 0, 0}));
}

TEST_F(ParticlePixels, AreBornAtTheirRateWithoutTouchingTheGamesChance) {
    // A copy of the game's random numbers: if the next draw still matches, the particles took none
    // of them.
    Random untouched = chance();
    auto& system = play({{"burst", "3"}, {"rate", "200"}, {"seconds", "0.5"}});
    wait(1);
    // The burst of 3 and 200 * 0.5 births. None has died yet, since a dot lives for two seconds.
    EXPECT_NEAR(system.particleCount(), 103, 1);
    EXPECT_EQ(chance().next(), untouched.next());
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, RemoveThemselvesOnTimeEvenWhereNothingIsDrawn) {
    assetFolder.write("brief.plist", dots({{"rate", "10"}, {"seconds", "1"}}));
    assetFolder.write("stays.plist", dots({{"when-done", "stay"}}));
    assetFolder.write("endless.plist", dots({{"rate", "10"}}));
    assetFolder.write("all.csb", R"(<layout><particles name="brief" file="brief.plist"/>
        <particles name="stays" file="stays.plist"/><particles name="endless" file="endless.plist"/></layout>)");
    Node& layout = scene.addChild(Layout::load("all.csb"));
    const Weak<Node> brief = layout.find("brief");
    // Births end after 1 second and the last dot lives for 2 more, so the system is still there at
    // 2.9 and gone at 3.1.
    wait(2.9);
    EXPECT_TRUE(brief);
    wait(0.2);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(layout.child<ParticleSystem>("stays").isRunning());
    EXPECT_TRUE(layout.child<ParticleSystem>("stays").isBurntOut());
    EXPECT_FALSE(layout.child<ParticleSystem>("endless").isBurntOut());
}

TEST_F(ParticleTest, AMalformedFileIsLoggedAndLeavesNothingBehind) {
    const LogCapture log;
    int number = 0;
    for (const std::string& content :
         {std::string("<plist><dict>"), std::string("<plist><array/></plist>"), dots({{"life", "0"}}),
          dots({{"speed", "nan"}}), dots({{"rate", "99999"}}), dots({{"gravity", "1"}}), dots({{"grow", ""}}),
          dots({{"tints", "red"}}), dots({{"sped", "1"}})}) {
        const std::string file = format("bad{}.plist", ++number);
        assetFolder.write(file, content);
        // The system is added all the same; it logs its file once and has left the scene after the
        // next frame.
        scene.add<ParticleSystem>(file);
        EXPECT_EQ(log.count(file), 1) << content;
    }
    wait();
    EXPECT_TRUE(scene.children().empty());
}

using PropertyListTest = EngineTest;

TEST_F(PropertyListTest, ReadsAnArrayOfDictionariesOrNothing) {
    const LogCapture log;
    assetFolder.write("good.xml", R"(<plist><array>
        <dict><key>id</key><integer>7</integer> <key>info</key><string>Tom &amp; 猫</string></dict>
        <dict><key>on</key><true/></dict></array></plist>)");
    // A key without a value spoils the whole file, so no dictionary comes out.
    assetFolder.write("bad.xml", "<plist><array><dict><key>id</key></dict></array></plist>");
    // Numbers and flags arrive as text, and entities are decoded.
    const std::vector<Dictionary> expected{{{"id", "7"}, {"info", "Tom & 猫"}}, {{"on", "true"}}};
    EXPECT_EQ(assets().dictionaries("good.xml"), expected);
    for (const char* file : {"bad.xml", "absent.xml"}) {
        EXPECT_TRUE(assets().dictionaries(file).empty());
        EXPECT_EQ(log.count(file), 1);
    }
}

}  // namespace
