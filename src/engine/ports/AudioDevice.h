#pragma once

#include "engine/ports/Port.h"

#include <string>

namespace engine {

/// Names one playing of an effect. It is never 0 and never used twice.
using EffectId = unsigned;

/// A sound as the game asked for it, and where it was found.
struct SoundFile {
    std::string name;
    std::string path;
};

/// Plays any number of effects and one looping tune.
class AudioDevice : public Port {
public:
    virtual void playEffect(EffectId id, const SoundFile& file, bool loop) = 0;
    /// Does nothing when that effect has already ended.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Plays the tune from its start, over and over without a gap, in place of the one before.
    virtual void playMusic(const SoundFile& file) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1; it holds for later tunes too.
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
