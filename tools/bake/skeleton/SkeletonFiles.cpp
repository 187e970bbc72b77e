/*
 * Writes a baked skeleton and its atlas as two JSON texts. Index i ties everything together: part
 * i, region i, and the bone, slot, picture and atlas entry that partName names alike, so parts and
 * regions must keep the same order and number. skeletonJson sets out the rest pose and takes the
 * animation from animationJson, where each motion becomes keys on a sine wave.
 */
#include "bake/skeleton/SkeletonFiles.h"

#include "bake/Text.h"
#include "engine/base/Format.h"

#include <functional>
#include <set>

namespace bake {
namespace {

using engine::format;
using engine::Vec2;

constexpr int kFrameRate = 60;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The items of a JSON array.
struct List {
    std::string items;

    // The first item brings only a newline and later ones a comma before it, so an empty list
    // comes out as a bare pair of brackets.
    void add(const std::string& item) { items += (items.empty() ? "\n" : ",\n") + item; }
    std::string json() const { return "[" + items + "]"; }
};

// Keeps three decimals. Adding zero turns a negative zero into a plain one: -0.0002 would
// otherwise round to -0.
std::string rounded(float number) { return decimal(std::round(number * 1000) / 1000 + 0.f); }
std::string members(Vec2 point) { return format(R"("x":{},"y":{})", rounded(point.x), rounded(point.y)); }
std::string partName(std::size_t index) { return format("part{}", index + 1); }

/// Keys that follow the motion's sine wave: one at each end and at each turning point, eased to match its slopes.
/// `valueAt` gives a key's members for a height of the wave between -1 and 1.
std::string keys(const Motion& motion, int duration, const std::function<std::string(float)>& valueAt) {
    // A beat is one full wave, in frames. Only the fraction of the phase counts, so 1.25 and 0.25
    // start alike.
    const float beat = float(duration) / motion.beats, lag = motion.phase - std::floor(motion.phase);
    const auto angle = [&](int frame) { return kTurn * (frame / beat - lag); };
    std::set<int> frames = {0, duration};
    // The wave turns a quarter and three quarters into each beat, shifted by the lag. With 120
    // frames, 2 beats and no phase, a beat is 60 frames and the keys fall on 0, 15, 45, 75, 105
    // and 120. The set drops turning points that round to the same frame as another key.
    for (float turning = lag - 0.75f; turning < motion.beats; turning += 0.5f) {
        if (turning > 0) frames.insert(int(std::lround(turning * beat)));
    }

    List list;
    for (auto from = frames.begin(), to = std::next(from); to != frames.end(); from = to++) {
        const float rise = std::sin(angle(*to)) - std::sin(angle(*from));
        // With the handles at a third and two thirds of the time, a third of the wave's slope,
        // measured against the rise, gives their heights. From angle 0 to a quarter turn the rise
        // is 1, so the handle is 1.571 / 3 = 0.524 and the heights are 0.524 and 1. A rise near
        // zero would blow up the division, so it takes 0.
        const float handle = std::abs(rise) < 1e-4f ? 0 : (angle(*to) - angle(*from)) / (3 * rise);
        list.add(format(R"({"duration":{},"curve":[0.333,{},0.667,{}],{}})", *to - *from,
                        rounded(handle * std::cos(angle(*from))), rounded(1 - handle * std::cos(angle(*to))),
                        valueAt(std::sin(angle(*from)))));
    }
    // The closing key repeats the value of frame 0, so that the loop joins without a jump; a whole
    // number of beats makes the two equal.
    list.add(format(R"({"duration":0,{}})", valueAt(std::sin(angle(0)))));
    return list.json();
}

std::string boneTracks(const Motion& motion, int duration) {
    std::string tracks;
    const auto add = [&](std::string_view name, const std::function<std::string(float)>& valueAt) {
        // Values are compared as rounded text, so a motion too small to show in three decimals
        // gets no track. Heights 0 and 1 are enough, since the values change evenly with the wave.
        if (valueAt(0) != valueAt(1)) tracks += format(R"(,"{}":{})", name, keys(motion, duration, valueAt));
    };
    add("translateFrame", [&](float wave) { return members(motion.drift * wave); });
    add("scaleFrame", [&](float wave) { return members(Vec2{1, 1} + motion.stretch * wave); });
    add("rotateFrame", [&](float wave) {
        return format(R"("rotate":{},"skew":{})", rounded(motion.rotate * wave), rounded(motion.skew * wave));
    });
    return tracks;
}

std::string animationJson(const SkeletonFiles& skeleton) {
    const int duration = int(std::lround(skeleton.seconds * kFrameRate));
    List bones, slots;
    for (std::size_t i = 0; i < skeleton.parts.size(); ++i) {
        const Motion& motion = skeleton.parts[i].motion;
        const std::string tracks = boneTracks(motion, duration);
        if (!tracks.empty()) bones.add(format(R"({"name":"{}"{}})", partName(i), tracks));
        if (motion.fade == 1) continue;
        // Maps the wave from -1..1 to 0..1: a fade of 0.4 gives 40 at the bottom, 70 at rest and
        // 100 at the top.
        const auto opacity = [&](float wave) {
            return format(R"("value":{"aM":{}})", rounded(100 * engine::mix(motion.fade, 1.f, (wave + 1) / 2)));
        };
        slots.add(format(R"({"name":"{}","colorFrame":{}})", partName(i), keys(motion, duration, opacity)));
    }
    return format(R"({"name":"{}_animation","duration":{},"playTimes":0,"bone":{},"slot":{}})", skeleton.name, duration,
                  bones.json(), slots.json());
}

}  // namespace

std::string SkeletonFiles::skeletonJson() const {
    const auto middle = [&](std::size_t i) {
        const Area& cut = atlas.regions[i].cut;
        return corner + Vec2{cut.x + cut.width / 2.f, cut.y + cut.height / 2.f};
    };
    const auto pivot = [&](std::size_t i) { return parts[i].pivot.value_or(middle(i)); };

    List bones, slots, skin;
    bones.add(R"({"name":"root"})");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string part = partName(i);
        const auto parent = parts[i].parent;
        // A bone's place is relative to its parent's pivot, or to the origin under the root: a
        // pivot at (30, 20) on a parent at (10, 50) is written as (20, -30).
        bones.add(format(R"({"name":"{}","parent":"{}","transform":{{}}})", part, parent ? partName(*parent) : "root",
                         members(pivot(i) - (parent ? pivot(*parent) : origin))));
        slots.add(format(R"({"name":"{}","parent":"{}"})", part, part));
        // The offset from pivot to middle puts the picture back where it was drawn, while the bone
        // turns about the pivot. Without a pivot of its own the part turns about its middle, and
        // the offset is zero.
        skin.add(format(R"({"name":"{}","display":[{"name":"{}","transform":{{}}}]})", part, part,
                        members(middle(i) - pivot(i))));
    }
    return format(R"({"name":"{}","version":"5.5","frameRate":{},"armature":[{"name":"{}_armature",)"
                  R"("bone":{},"slot":{},"skin":[{"slot":{}}],"animation":[{}]}]})",
                  name, kFrameRate, name, bones.json(), slots.json(), skin.json(), animationJson(*this));
}

std::string SkeletonFiles::atlasJson() const {
    List regions;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Area& place = atlas.regions[i].place;
        regions.add(format(R"({"name":"{}","x":{},"y":{},"width":{},"height":{}})", partName(i), place.x, place.y,
                           place.width, place.height));
    }
    // The image is in pixels and the places are in units of two pixels, so its size is halved to
    // match them.
    return format(R"({"name":"{}","imagePath":"{}_tex.png","width":{},"height":{},"SubTexture":{}})", name, name,
                  atlas.image.width / 2, atlas.image.height / 2, regions.json());
}

}  // namespace bake
