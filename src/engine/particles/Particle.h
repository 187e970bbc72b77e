#pragma once

#include "engine/particles/ParticleFile.h"

namespace engine {

class Random;

/// One particle. All about it is settled at its birth, and where it is follows from its age alone.
class Particle {
public:
    /// `heading` picks its direction out of the file's angles, from 0 to 1.
    Particle(const ParticleFile& file, Random& chance, float heading);

    bool isGone() const { return age >= life_; }
    /// Maps a picture one unit wide, whose middle is at the origin, into the emitter's box.
    Transform pose(const ParticleFile& file) const;
    Color color(const ParticleFile& file) const;

    float age = 0;
    /// Which of the file's pictures it shows.
    std::size_t picture = 0;
    /// Where the emitter was in the world when the particle was born.
    Vec2 birthplace;

private:
    Vec2 position(const ParticleFile& file) const;

    float life_;
    Vec2 start_;
    float angle_;
    float radius_;
    float endRadius_;
    float orbit_;
    float speed_;
    float size_;
    float rotation_;
    float spin_;
    float flutter_;
    /// Keeps the particles from swaying and fluttering in step.
    float phase_;
    Color tint_;
};

}  // namespace engine
