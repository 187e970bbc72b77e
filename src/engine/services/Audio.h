#pragma once

#include "engine/ports/AudioDevice.h"

#include <string_view>

namespace engine {

class Assets;

/// Plays sound files by the names that the game knows them by. A missing one is reported and stays silent.
class Audio {
public:
    Audio(Assets& assets, AudioDevice& device) : assets_(assets), device_(device) {}

    /// Plays the effect once, or over and over; the number stops it.
    EffectId playEffect(std::string_view file, bool loop = false);
    void stopEffect(EffectId id) { device_.stopEffect(id); }
    void stopAllEffects() { device_.stopAllEffects(); }
    /// Loops the tune from its start.
    void playMusic(std::string_view file);
    void stopMusic() { device_.stopMusic(); }
    void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

private:
    Assets& assets_;
    AudioDevice& device_;
    EffectId lastEffect_ = 0;
};

}  // namespace engine
