#include "platform/sdl/SdlAudio.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // SDL converts the finished mix for a device that wants another rate, so loops are joined before any resampling.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

SdlAudio::SdlAudio() : open_(openDevice()) {
    if (!open_) engine::logLine(engine::format("Playing without sound: {}", SDL_GetError()));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) {
    Mix_Chunk* sound = open_ ? effect(file) : nullptr;
    if (!sound) return;
    const int channel = freeChannel();
    channels_[channel] = id;
    Mix_PlayChannel(channel, sound, loop ? kForever : 0);
}

void SdlAudio::stopEffect(engine::EffectId id) {
    const auto found = std::ranges::find(channels_, id);
    if (found != channels_.end()) Mix_HaltChannel(static_cast<int>(found - channels_.begin()));
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kEveryChannel);
}

void SdlAudio::playMusic(const engine::SoundFile& file) {
    if (!open_) return;
    stopMusic();
    music_.reset(Mix_LoadMUS(file.path.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) reportUnplayable(file);
}

void SdlAudio::stopMusic() { music_.reset(); }

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudio::effect(const engine::SoundFile& file) {
    const auto [entry, isNew] = effects_.try_emplace(file.path);
    if (isNew) entry->second.reset(Mix_LoadWAV(file.path.c_str()));
    if (!entry->second) reportUnplayable(file);
    return entry->second.get();
}

int SdlAudio::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    channels_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

void SdlAudio::reportUnplayable(const engine::SoundFile& file) {
    if (!reported_.insert(file.path).second) return;
    engine::logLine(engine::format("Cannot play {}: {}", file.name, Mix_GetError()));
}

}  // namespace platform
