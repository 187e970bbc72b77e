#pragma once

#include "engine/ports/AudioDevice.h"
#include "platform/Owned.h"

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <vector>

namespace platform {

/// Plays through SDL2_mixer, or not at all on a machine with no sound device. There is at most one at a time.
/// Effects are decoded once and kept. Tunes are streamed; the decoder drops the padding that an MP3's header declares.
class SdlAudio : public engine::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;

    void playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void playMusic(const engine::SoundFile& file) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

private:
    Mix_Chunk* effect(const engine::SoundFile& file);
    int freeChannel();
    void reportUnplayable(const engine::SoundFile& file);

    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    /// The effect that each channel played last.
    std::vector<engine::EffectId> channels_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::set<std::string> reported_;
};

}  // namespace platform
