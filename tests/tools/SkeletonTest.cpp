/*
 * Bakes one gown both as a still picture and as a skeleton, and holds the two against each other.
 * At rest, the parts put together from the atlas must give the still picture; in motion, each part
 * is compared with the formula that its data attributes describe. Drawings count y downwards and
 * the armature counts it upwards, from the origin at 50,50, so the checks turn the sign.
 */
#include "bake/drawing/Surface.h"
#include "engine/skeleton/SkeletonFile.h"
#include "tools/Workshop.h"

namespace {

using engine::Vec2;

class BakedSkeleton : public Workshop {
protected:
    void SetUp() override {
        draw("gown.svg",
             R"svg(<style>.colour-3{fill:pink;color:purple} .o{stroke:currentColor} #gown .gem{fill:gold}</style>
            <g id="gown" class="o" stroke-width="3" transform="translate(.3 .6)" data-seconds="2">
              <circle id="bustle" cx="20" cy="90" r="14" data-parent="skirt"/>
              <path id="skirt" d="M40 50h20l30 130h-80z" data-pivot="50 50" data-skew="10" data-phase=".1"/>
              <rect x="38" y="10" width="24" height="44"/>
              <use href="#bustle" x="30" y="-70" opacity=".5"/>
              <circle class="gem" cx="50" cy="150" r="5" data-pivot="50 150" data-parent="skirt" data-fade=".2"
                      data-drift="0 4" data-beats="2"/>
            </g>)svg");
        // Both rules share the box and the colour, which the comparison at rest relies on. One
        // colour is listed, so {n} is 1 in the names read below.
        write("manifest.txt",
              "picture still{n}.png gown.svg#gown box=-5,0,110,200 colours=3\n"
              "skeleton worn/gown{n} gown.svg#gown box=-5,0,110,200 colours=3 origin=50,50");
        bake();
        armature_ = engine::SkeletonFile::parse(asset("worn/gown1_ske.json")).armatures.at(0);
    }

    engine::Armature armature_;
};

TEST_F(BakedSkeleton, IsTheStillPictureAtRest) {
    const auto atlas = engine::AtlasFile::parse(asset("worn/gown1_tex.json"));
    // The box of 110 x 200 at double density gives the 220 x 400 of the assembled surface.
    const bake::Surface parts(picture(bake::twinOf("worn/" + atlas.picture))), assembled(220, 400);
    const auto poses = armature_.pose(nullptr, 0);
    // Five elements make four parts: the bodice and the second bustle lie next to each other and
    // neither moves.
    ASSERT_EQ(poses.size(), 4u) << "still neighbours share a region";
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const engine::Rect region = atlas.regions.at(armature_.slots[i].region);
        // A region is centred on its transform, so its top left corner is half its size to the
        // left and up. The origin lies 55 from the box's left edge, which is at -5, and 50 from
        // its top.
        const Vec2 corner = poses[i].transform.apply({-region.width / 2, region.height / 2});
        const Vec2 at = Vec2{55 + corner.x, 50 - corner.y} * 2;
        cairo_set_source_surface(assembled.pen(), parts.target(), at.x - 2 * region.x, at.y - 2 * region.y);
        cairo_rectangle(assembled.pen(), at.x, at.y, 2 * region.width, 2 * region.height);
        cairo_fill(assembled.pen());
    }
    const auto still = picture("still1@2x.png").bytes, rest = assembled.image().bytes;
    ASSERT_EQ(still.size(), rest.size());
    int worst = 0;
    for (std::size_t i = 0; i < still.size(); ++i) worst = std::max(worst, std::abs(still[i] - rest[i]));
    // Drawing the parts separately rounds their blended edges differently, so bytes may differ by
    // up to 3.
    EXPECT_LE(worst, 3);
}

TEST_F(BakedSkeleton, SwaysOnItsWaistAndCarriesItsTrimmingsInOneSmoothLoop) {
    constexpr std::size_t kSkirt = 1, kBodice = 2, kGem = 3;
    const auto& animation = armature_.animations.at(0);
    EXPECT_EQ(std::tuple(armature_.name, animation.name, animation.seconds),
              std::tuple("gown1_armature", "gown1_animation", 2.f));
    const auto rest = armature_.pose(nullptr, 0);
    // Frame 50 is the end of the loop and must match the same formulas as frame 0, so a jump at
    // the seam would show.
    for (int frame = 0; frame <= 50; ++frame) {
        const float loop = frame / 50.f;
        const auto now = armature_.pose(&animation, 2 * loop);
        // Undoing the rest pose and applying the present one tells how far a point of the part has
        // moved since rest.
        const auto shift = [&](std::size_t slot, Vec2 point) {
            return ((now[slot].transform * rest[slot].transform.inverse()).apply(point) - point);
        };
        // The skew of 10 degrees starts a tenth of the loop late, so it is full at 0.35: there the
        // hem point 100 below the waist moves by about 17.4. The gem's two beats per loop make the
        // 720 below.
        const float sway = engine::radians(10 * std::sin(engine::radians(360 * (loop - 0.1f))));
        const float glint = std::sin(engine::radians(720 * loop));
        // A point level with the waist's pivot must stay where it is, however far the skirt leans.
        EXPECT_LT(shift(kSkirt, {10, 0}).length(), 0.01f);
        EXPECT_LT(shift(kBodice, {10, 30}).length(), 0.01f);
        EXPECT_NEAR(shift(kSkirt, {0, -100}).x, -100 * std::sin(sway), 0.5f) << frame;
        // Taking away the skirt's movement leaves the gem's own drift of 4, downwards first.
        EXPECT_LT((shift(kGem, {0, -100}) - shift(kSkirt, {0, -100}) - Vec2{0, -4 * glint}).length(), 0.8f) << frame;
        // Fading to 0.2 swings around the middle of 0.2 and 1: 0.6 plus or minus 0.4.
        EXPECT_NEAR(now[kGem].opacity, 0.6f + 0.4f * glint, 0.02f) << frame;
    }
}

TEST_F(BakedSkeleton, RefusesMotionsThatMakeNoSense) {
    // In the first case each part hangs on the other. A count of 1.5 beats would end the loop
    // halfway through a swing, away from where it began.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g id="a" data-parent="b" data-skew="1"/><g id="b" data-parent="a"/>)", "carries itself"},
        {R"(<g data-parent="hem"/>)", "\"hem\""},
        {R"(<g data-rotation="3"/>)", "data-rotation"},
        {R"(<g data-rotate="3" data-beats="1.5"/>)", "whole number"},
        {"", "group with parts"},
    };
    for (const auto& [parts, complaint] : cases) {
        draw("gown.svg", R"(<g id="gown">)" + parts + "</g>");
        EXPECT_THAT(problems(), testing::AllOf(testing::HasSubstr("gown.svg"), testing::HasSubstr(complaint)));
    }
}

}  // namespace
