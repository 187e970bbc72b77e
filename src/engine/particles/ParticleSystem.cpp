/*
 * Runs an emitter: each update ages the living particles, adds the new ones and drops those past
 * their life, until the file's time is over. The textures decide whether there are particles at
 * all; without them only the clock runs. Drawing asks each particle for its pose and colour at its
 * present age.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/assets/ParsedFiles.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

/// Stepping round by the golden ratio spreads any number of headings evenly.
constexpr float kHeadingStep = std::numbers::phi_v<float> - 1;

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : fileName_(file) {
    if (file.empty()) return;
    file_ = parsedFile<parseParticles>(file);
    if (file_ && Engine::current().ports().renderer.draws()) {
        for (const std::string& picture : file_->pictures) textures_.push_back(textures().get(picture));
    }
    // A missing file needs one update to burn out and be removed. Only an endless emitter with
    // nothing to draw can do without updates.
    setUpdates(!file_ || !textures_.empty() || file_->seconds != ParticleFile::kForever);
}

void ParticleSystem::update(float seconds) {
    if (!textures_.empty()) {
        for (Particle& particle : particles_) particle.age += seconds;
        // Comes after the ageing, as new particles already have their age at the end of this
        // frame, and before the clock moves on, as emit needs the time at the frame's start.
        emit(seconds);
        std::erase_if(particles_, std::mem_fn(&Particle::isGone));
    }
    elapsed_ += seconds;
    if (!isBurntOut()) return;
    particles_.clear();
    setUpdates(false);
    if (!file_ || file_->removesItself) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const Vec2 place = toWorld({});
    if (!lastPlace_) {
        heading_ = Engine::current().decorationChance().between(0, 1);
        for (int i = 0; i < file_->burst; ++i) {
            // Spreads the burst evenly from a random start: four particles with a heading of 0.5
            // get 0.125, 0.375, 0.625 and 0.875.
            addParticle((static_cast<float>(i) + heading_) / static_cast<float>(file_->burst), seconds, place);
        }
    }
    // Each is born at its own moment of the frame, so that a fast emitter leaves an even trail.
    const auto emitting = static_cast<float>(std::clamp<double>(file_->seconds - elapsed_, 0, seconds));
    for (owed_ += file_->rate * emitting; owed_ >= 1 && seconds > 0;) {
        owed_ -= 1;
        // At a rate of 100, a frame of 0.025 seconds owes 2.5 particles: they are born with ages
        // 0.015 and 0.005, and 0.5 is carried over. The age also places them between the emitter's
        // last place and its present one.
        const float age = seconds - emitting + owed_ / file_->rate;
        heading_ = std::fmod(heading_ + kHeadingStep, 1.0f);
        addParticle(heading_, age, mix(place, lastPlace_.value_or(place), age / seconds));
    }
    lastPlace_ = place;
}

void ParticleSystem::addParticle(float heading, float age, Vec2 birthplace) {
    Particle& particle = particles_.emplace_back(*file_, Engine::current().decorationChance(), heading);
    particle.age = age;
    particle.picture = born_++ % textures_.size();
    particle.birthplace = birthplace;
}

void ParticleSystem::draw(Canvas& canvas, const Placement& placement) {
    // Picture by picture, so that the canvas can gather the quads.
    for (std::size_t picture = 0; picture < textures_.size(); ++picture) {
        Texture* texture = textures_[picture].get();
        if (!texture) continue;
        const float unit = 1 / texture->size().width;
        // Shrinks the texture to a width of 1 and centres it: 200 by 100 becomes 1 by 0.5, moved
        // by -0.5 and -0.25.
        const Transform centred{unit, 0, 0, unit, -0.5f, -0.5f * unit * texture->size().height};
        for (const Particle& particle : particles_) {
            if (particle.picture != picture) continue;
            Transform emitter = placement.transform;
            // Particles that do not follow stay where they were born, but still take the emitter's
            // present scale and rotation.
            if (!file_->followsEmitter) {
                emitter.tx = particle.birthplace.x;
                emitter.ty = particle.birthplace.y;
            }
            canvas.draw(*texture, {emitter * particle.pose(*file_) * centred, placement.color * particle.color(*file_),
                                   file_->additive ? Blend::Additive : Blend::Normal});
        }
    }
}

}  // namespace engine
