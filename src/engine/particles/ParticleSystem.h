#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter that plays a particle file once it is in the scene. Where nothing is drawn it only keeps the time.
class ParticleSystem final : public Node {
public:
    /// A file that is missing or malformed is reported, and plays as one that has burnt out.
    explicit ParticleSystem(std::string_view file = {});

    /// The file as it was asked for.
    const std::string& file() const { return fileName_; }
    /// Whether its time is over and the last particle has gone.
    bool isBurntOut() const { return !file_ || elapsed_ >= file_->lifetime(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Placement& placement) override;
    void emit(float seconds);
    void addParticle(float heading, float age, Vec2 birthplace);

    std::string fileName_;
    const ParticleFile* file_ = nullptr;
    /// One for each of the file's pictures; none where nothing is drawn.
    std::vector<TextureRef> textures_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    /// The part of a particle that the rate still owes.
    float owed_ = 0;
    float heading_ = 0;
    std::size_t born_ = 0;
    /// Where the emitter was in the world at the last frame; none before the first.
    std::optional<Vec2> lastPlace_;
};

}  // namespace engine
