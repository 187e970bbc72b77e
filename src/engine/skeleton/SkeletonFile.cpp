/*
 * Turns the JSON text of skeletons and atlases into plain structures, and throws at the first
 * thing that doesn't fit. The small readers at the top check type and range before they touch a
 * value, and the functions below them build bones, slots and tracks from what they return. Names
 * become indices on the way, so bones must be read before slots, and both before animations. The
 * readers hand out pointers and spans into the parsed document, which therefore has to live until
 * its parse() is done.
 */
#include "engine/skeleton/SkeletonFile.h"

#include "engine/base/Format.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

using Json = rapidjson::Value;

/// No skeleton or atlas holds a larger number, and sums and products of such stay finite.
constexpr double kLargestNumber = 1e5;
constexpr float kUsualFrameRate = 24;

// `complaint` is a pattern with one gap, which `subject` fills. Callers rely on the throw: what
// follows a call may take the condition as given.
void require(bool holds, std::string_view complaint, std::string_view subject) {
    if (!holds) throw std::runtime_error(format(complaint, subject));
}

rapidjson::Document parseJson(std::string_view text) {
    rapidjson::Document document;
    // The iterative parser keeps its own stack, so deeply nested text can't exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    require(!document.HasParseError(), "{}", rapidjson::GetParseError_En(document.GetParseError()));
    return document;
}

const Json* member(const Json& object, const char* name) {
    // FindMember() may be called on objects only, so anything else has to be turned away first.
    require(object.IsObject(), "an object should hold \"{}\"", name);
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

float asNumber(const Json& value, const char* name) {
    // The type is checked first, because GetDouble() needs a number.
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "\"{}\" is no fit number", name);
    return value.GetFloat();
}

float number(const Json& object, const char* name, float fallback = 0) {
    const Json* value = member(object, name);
    // Only a missing member gives the fallback. One of the wrong type, null included, throws.
    return value ? asNumber(*value, name) : fallback;
}

std::string text(const Json& object, const char* name) {
    const Json* value = member(object, name);
    require(value && value->IsString(), "\"{}\" should be a text", name);
    return value->GetString();  // NOLINT(clang-analyzer-core.CallAndMessage): require() threw if there is none
}

std::span<const Json> list(const Json& object, const char* name) {
    const Json* value = member(object, name);
    // A missing list counts as an empty one, so callers can loop without asking.
    if (!value) return {};
    require(value->IsArray(), "\"{}\" should be a list", name);
    return {value->Begin(), value->Size()};
}

template <class Named>
std::size_t indexOf(const std::vector<Named>& all, const std::string& name) {
    // If a name occurs twice, the first one is found.
    const auto found = std::ranges::find(all, name, &Named::name);
    require(found != all.end(), "there is no bone or slot \"{}\"", name);
    return found - all.begin();
}

Armature::Placement placementOf(const Json& object) {
    const Json* transform = member(object, "transform");
    if (!transform) return {};
    const float rotation = number(*transform, "skY");
    return {{number(*transform, "x"), number(*transform, "y")},
            rotation,
            number(*transform, "skX") - rotation,
            {number(*transform, "scX", 1), number(*transform, "scY", 1)}};
}

/// Takes the bones in as many passes as it needs to put parents before their children.
std::vector<Armature::Bone> bonesOf(const Json& armature) {
    std::vector<const Json*> waiting;
    for (const Json& bone : list(armature, "bone")) waiting.push_back(&bone);
    std::vector<Armature::Bone> bones;
    // Returns whether the bone was taken and can leave `waiting`. It captures by reference, so
    // copies that erase_if() makes still fill the same `bones`.
    const auto take = [&](const Json* bone) {
        std::optional<std::size_t> parent;
        if (member(*bone, "parent")) {
            // A search that fails gives bones.size(), which no taken bone has as its index: the
            // parent isn't there yet, and the child waits for another pass.
            parent = std::ranges::find(bones, text(*bone, "parent"), &Armature::Bone::name) - bones.begin();
            if (parent == bones.size()) return false;
        }
        bones.push_back({text(*bone, "name"), parent, placementOf(*bone)});
        return true;
    };
    while (!waiting.empty()) {
        // Copied before the pass, which moves the entries of `waiting` about.
        const std::string first = text(*waiting.front(), "name");
        // Each pass must take at least one bone, so the loop ends. A pass that takes none has only
        // bones left whose parents are missing or form a ring.
        require(std::erase_if(waiting, take) > 0, "the bone \"{}\" hangs from no root", first);
    }
    return bones;
}

void readSlots(const Json& json, Armature& armature) {
    for (const Json& slot : list(json, "slot")) {
        armature.slots.push_back({text(slot, "name"), indexOf(armature.bones, text(slot, "parent"))});
    }
    const auto skins = list(json, "skin");
    // Only the first skin is used, and of each slot in it only the first display. A slot without a
    // display keeps an empty region name, which Skeleton leaves unreported.
    if (skins.empty()) return;
    for (const Json& dressed : list(skins.front(), "slot")) {
        Armature::Slot& slot = armature.slots[indexOf(armature.slots, text(dressed, "name"))];
        const auto displays = list(dressed, "display");
        if (displays.empty()) continue;
        slot.region = text(displays.front(), "name");
        slot.placement = placementOf(displays.front());
    }
}

std::optional<std::array<Vec2, 2>> curveOf(const Json& frame) {
    // An explicit curve goes before "tweenEasing".
    const auto handles = list(frame, "curve");
    if (handles.empty()) {
        const Json* easing = member(frame, "tweenEasing");
        if (!easing || easing->IsNull()) return {};
        // Any easing but null gives an even pace, whatever its value: with these handles x and y
        // are equal all along the curve. Without one the value holds until the next key.
        return std::array{Vec2{0, 0}, Vec2{1, 1}};
    }
    require(handles.size() == 4, "a {} has four numbers", "curve");
    // The four numbers are x and y of the first handle, then of the second.
    const auto at = [&](int i) { return Vec2{asNumber(handles[i], "curve"), asNumber(handles[i + 1], "curve")}; };
    return std::array{at(0), at(2)};
}

Armature::Track trackOf(std::span<const Json> frames, float frameRate, Vec2 (*valueOf)(const Json&)) {
    Armature::Track track;
    float start = 0;
    for (const Json& frame : frames) {
        track.push_back({start / frameRate, valueOf(frame), curveOf(frame)});
        // `start` counts frames: durations of 6, 12 and 1 at 24 frames a second put the keys at 0,
        // 0.25 and 0.75 seconds. Negative durations count as 0, so the times never go back, as the
        // binary search in Armature.cpp requires.
        start += std::max(0.f, number(frame, "duration", 1));
    }
    return track;
}

Vec2 shiftOf(const Json& frame) { return {number(frame, "x"), number(frame, "y")}; }
Vec2 turnOf(const Json& frame) { return {number(frame, "rotate"), number(frame, "skew")}; }
Vec2 scaleOf(const Json& frame) { return {number(frame, "x", 1), number(frame, "y", 1)}; }
Vec2 opacityOf(const Json& frame) {
    const Json* colour = member(frame, "value");
    // The file counts in percent, so 50 becomes 0.5. Only x is used.
    return {colour ? number(*colour, "aM", 100) / 100 : 1, 0};
}

Armature::Animation animationOf(const Json& json, const Armature& armature, float frameRate) {
    Armature::Animation animation{text(json, "name"), std::max(0.f, number(json, "duration")) / frameRate};
    // Bones and slots that the animation doesn't mention still need their empty tracks, since
    // Armature::pose() looks them up by index without a check.
    animation.bones.resize(armature.bones.size());
    animation.opacities.resize(armature.slots.size());
    for (const Json& bone : list(json, "bone")) {
        animation.bones[indexOf(armature.bones, text(bone, "name"))] = {
            trackOf(list(bone, "translateFrame"), frameRate, shiftOf),
            trackOf(list(bone, "rotateFrame"), frameRate, turnOf),
            trackOf(list(bone, "scaleFrame"), frameRate, scaleOf)};
    }
    for (const Json& slot : list(json, "slot")) {
        animation.opacities[indexOf(armature.slots, text(slot, "name"))] =
            trackOf(list(slot, "colorFrame"), frameRate, opacityOf);
    }
    return animation;
}

}  // namespace

SkeletonFile SkeletonFile::parse(std::string_view json) {
    const rapidjson::Document root = parseJson(json);
    SkeletonFile file{text(root, "name")};
    for (const Json& entry : list(root, "armature")) {
        // The armature's own rate goes first, then the file's, then the usual one.
        const float frameRate = number(entry, "frameRate", number(root, "frameRate", kUsualFrameRate));
        // Durations are divided by the rate, so it must not be zero or close to it.
        require(frameRate >= 1, "\"{}\" is too low", "frameRate");
        // The reference holds for this round only, as the next emplace_back() may move the
        // armatures.
        Armature& armature = file.armatures.emplace_back(Armature{text(entry, "name"), bonesOf(entry)});
        readSlots(entry, armature);
        for (const Json& animation : list(entry, "animation")) {
            armature.animations.push_back(animationOf(animation, armature, frameRate));
        }
    }
    // Skeleton::load() takes the first armature without asking.
    require(!file.armatures.empty(), "there is no {}", "armature");
    return file;
}

AtlasFile AtlasFile::parse(std::string_view json) {
    const rapidjson::Document root = parseJson(json);
    AtlasFile file{text(root, "name"), text(root, "imagePath")};
    for (const Json& region : list(root, "SubTexture")) {
        // A region whose name comes again replaces the earlier one.
        file.regions[text(region, "name")] = {number(region, "x"), number(region, "y"), number(region, "width"),
                                              number(region, "height")};
    }
    return file;
}

}  // namespace engine
