/*
 * Works out where a particle is, how it is turned and what colour it has, straight from its age.
 * The constructor draws all the random values once, and position, pose and color combine them with
 * the same file's settings. Nothing is added up from frame to frame, so the length of a frame does
 * not change the path.
 */
#include "engine/particles/Particle.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kTurn = radians(360);
constexpr float kSwaysASecond = 0.6f;

float drawFrom(ParticleFile::Range range, Random& chance) { return chance.between(range.low, range.high); }
Vec2 towards(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

}  // namespace

Particle::Particle(const ParticleFile& file, Random& chance, float heading)
    : life_(drawFrom(file.life, chance)),
      start_(file.area.at({chance.between(-0.5f, 0.5f), chance.between(-0.5f, 0.5f)})),
      angle_(mix(file.angle.low, file.angle.high, heading)),
      radius_(drawFrom(file.radius, chance)),
      endRadius_(drawFrom(file.endRadius, chance)),
      orbit_(drawFrom(file.orbit, chance)),
      speed_(drawFrom(file.speed, chance)),
      size_(drawFrom(file.size, chance)),
      rotation_(drawFrom(file.rotation, chance)),
      spin_(drawFrom(file.spin, chance)),
      flutter_(drawFrom(file.flutter, chance)),
      phase_(chance.between(0, kTurn)),
      tint_(file.tints[chance.below(static_cast<int>(file.tints.size()))]) {}

Vec2 Particle::position(const ParticleFile& file) const {
    // How long the particle would have needed, without drag, to come as far as it has after that time.
    const auto unbraked = [&](float time) { return file.drag > 0 ? -std::expm1(-file.drag * time) / file.drag : time; };
    const float travel = unbraked(age);
    // Taking off the sine of the phase makes the sway start at 0, so a particle is born exactly at
    // its place.
    const Vec2 swayed =
        start_ + Vec2{file.sway * (std::sin(phase_ + kTurn * kSwaysASecond * age) - std::sin(phase_)), 0};
    if (file.radial)
        return swayed + towards(angle_ + orbit_ * age) * mix(radius_, endRadius_, travel / unbraked(life_));
    // Gravity's pull, summed twice over time under the same drag; without drag that is half the
    // square of the age.
    const float fall = file.drag > 0 ? (age - travel) / file.drag : age * age / 2;
    return swayed + towards(angle_) * (radius_ + speed_ * travel) + file.gravity * fall;
}

Transform Particle::pose(const ParticleFile& file) const {
    const float height = size_ * file.grow.at(age / life_);
    // The cosine also goes below 0, which shows the picture mirrored, like a leaf turning over.
    const float width = flutter_ == 0 ? height : height * std::cos(phase_ + kTurn * flutter_ * age);
    const Vec2 right = towards(-(rotation_ + spin_ * age));
    const Vec2 place = position(file);
    return {right.x * width, right.y * width, -right.y * height, right.x * height, place.x, place.y};
}

Color Particle::color(const ParticleFile& file) const {
    return tint_.faded(static_cast<std::uint8_t>(255 * std::clamp(file.fade.at(age / life_), 0.0f, 1.0f)));
}

}  // namespace engine
