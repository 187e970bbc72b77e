/*
 * Bakes particle settings from one named section of a source file and reads the result back with
 * the engine's own parser. Faulty sections must be refused with a complaint that names the cause.
 */
#include "Workshop.h"
#include "engine/particles/ParticleFile.h"

namespace {

using ParticleBaking = Workshop;

TEST_F(ParticleBaking, BakesOneSectionWithItsBlanksFilled) {
    draw("dot.svg", R"(<circle r="5"/>)");
    // The first section's burst of 1 must not leak into the second. There, {many} becomes 9 from
    // the rule, and the semicolon in the comment must not start a setting.
    write("all.particle",
          "[first]\nburst 1\n\n# Not; settings\n[second]\npictures dot.png\nburst {many}; tints #FF0000\n");
    write("manifest.txt", "picture dot.png dot.svg\nparticle a.plist all.particle#second many=9");
    bake();
    const engine::ParticleFile file = engine::parseParticles(asset("a.plist"));
    EXPECT_EQ(file.burst, 9);
    EXPECT_EQ(file.tints, std::vector{engine::Color::hex(0xFF0000)});
}

TEST_F(ParticleBaking, SaysWhatIsWrong) {
    write("manifest.txt", "particle a.plist all.particle#one");
    // The manifest asks for section "one" throughout, so the last source fails for having only
    // "other".
    for (const auto& [source, complaint] : {std::pair{"[one]\nburst 1; pictures dot.png", "no rule makes dot.png"},
                                            {"[one]\nburst 1; pictures dot.png; sped 3", "\"sped\""},
                                            {"[one]\nburst 1; burst 2", "twice"},
                                            {"[other]\nburst 1", "[one]"}}) {
        write("all.particle", source);
        EXPECT_THAT(problems(), testing::HasSubstr(complaint));
    }
}

}  // namespace
