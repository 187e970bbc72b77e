#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {

/// Shows an armature with its origin at the node's position, at rest until an animation is played.
class Skeleton final : public Node {
public:
    static constexpr int kForEver = 0;

    /// Shows an armature of the library. One that was never loaded is reported, and shows nothing.
    explicit Skeleton(std::string_view armature);
    explicit Skeleton(SkeletonLibrary::Figure figure);

    /// Loads a "_ske.json" file and the atlas beside it, and plays its first animation for ever.
    static Skeleton& load(std::string_view file);

    /// Plays from the start that many times and then holds the last pose; for ever if `times` is 0 or less.
    void play(std::string_view animation, int times = kForEver);
    bool isPlaying() const;

private:
    void update(float seconds) override { elapsed_ += seconds; }
    void draw(Canvas& canvas, const Placement& placement) override;

    const Armature* armature_ = nullptr;
    TextureRef texture_;
    /// Each slot's part of the texture.
    std::vector<Rect> regions_;
    const Armature::Animation* animation_ = nullptr;
    int times_ = kForEver;
    double elapsed_ = 0;
};

}  // namespace engine
