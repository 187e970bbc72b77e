/*
 * Plays the animations of an armature and draws its slots from one texture. The constructor looks
 * up a region for each slot, play() picks an animation and restarts the clock, update() moves the
 * clock on, and draw() asks the armature for its poses at that time. Armature and animation are
 * plain pointers into the library's data, so that must outlive the node. Without a texture nothing
 * is drawn.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Format.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

Skeleton::Skeleton(std::string_view armature) : Skeleton(skeletons().find(armature)) {
    if (!texture_) assets().reportMissing(format("armature {}", armature));
}

Skeleton::Skeleton(SkeletonLibrary::Figure figure) : armature_(figure.armature) {
    if (!figure.armature || !figure.atlas) return;
    texture_ = textures().get(figure.atlas->picture);
    if (!texture_) return;
    for (const Armature::Slot& slot : armature_->slots) {
        // Each slot gets an entry, even an empty one, because draw() uses one index for poses and
        // regions.
        Rect& region = regions_.emplace_back();
        if (const auto found = figure.atlas->regions.find(slot.region); found != figure.atlas->regions.end()) {
            region = found->second;
            // The atlas measures y downward from the picture's top; from here on it counts from
            // the bottom.
            region.y = texture_->size().height - region.top();
        } else if (!slot.region.empty()) {
            assets().reportMissing(format("{} in {}", slot.region, figure.atlas->picture));
        }
    }
}

Skeleton& Skeleton::load(std::string_view file) {
    const SkeletonFile* data = skeletons().loadSkeleton(file);
    if (!data) return make<Skeleton>(SkeletonLibrary::Figure{});
    // There is a first armature, as SkeletonFile::parse() refuses a file without one.
    const Armature& armature = data->armatures.front();
    // "a/hero_ske.json" leads to "a/hero_tex.json".
    const AtlasFile* atlas = skeletons().loadAtlas(format("{}_tex.json", file.substr(0, file.rfind("_ske.json"))));
    Skeleton& skeleton = make<Skeleton>(SkeletonLibrary::Figure{&armature, atlas});
    if (!armature.animations.empty()) skeleton.play(armature.animations.front().name);
    return skeleton;
}

void Skeleton::play(std::string_view animation, int times) {
    if (!armature_) return;
    const auto found = std::ranges::find(armature_->animations, animation, &Armature::Animation::name);
    // An unknown name leaves the current animation running.
    if (found == armature_->animations.end()) return assets().reportMissing(format("animation {}", animation));
    animation_ = &*found;
    times_ = times;
    elapsed_ = 0;
    setUpdates(true);
}

bool Skeleton::isPlaying() const {
    // An animation without length never counts as playing, which also keeps draw() from dividing
    // by zero in fmod(). Two times 1.5 seconds play until `elapsed_` reaches 3.
    return animation_ && animation_->seconds > 0 &&
           (times_ <= kForEver || elapsed_ < double(times_) * animation_->seconds);
}

void Skeleton::draw(Canvas& canvas, const Placement& placement) {
    if (!texture_) return;
    const float length = animation_ ? animation_->seconds : 0;
    // A finished animation is posed at its full length, since fmod() would wrap the end round to
    // the first pose.
    const auto poses =
        armature_->pose(animation_, isPlaying() ? static_cast<float>(std::fmod(elapsed_, length)) : length);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Vec2 middle = regions_[i].centre();
        // Poses start from around the region's middle, so the middle is moved to the origin first;
        // the product applies from right to left.
        const Transform centred{.tx = -middle.x, .ty = -middle.y};
        const auto opacity = static_cast<std::uint8_t>(std::lround(255 * poses[i].opacity));
        canvas.draw(*texture_, regions_[i],
                    {placement.transform * poses[i].transform * centred, placement.color.faded(opacity)});
    }
}

}  // namespace engine
