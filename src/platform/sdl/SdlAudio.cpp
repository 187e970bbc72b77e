#include "platform/sdl/SdlAudio.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include "platform/Owned.h"
#include "platform/system/LoadedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

/// The functions of SDL2_mixer that we call. The sound's thread loads the library, since loading and linking it and
/// the libraries that it needs takes long enough to hold up the start of the game.
#define MIX_FUNCTIONS(X)      \
    X(Mix_, OpenAudioDevice)  \
    X(Mix_, CloseAudio)       \
    X(Mix_, Quit)             \
    X(Mix_, AllocateChannels) \
    X(Mix_, LoadWAV)          \
    X(Mix_, FreeChunk)        \
    X(Mix_, PlayChannel)      \
    X(Mix_, Playing)          \
    X(Mix_, HaltChannel)      \
    X(Mix_, LoadMUS)          \
    X(Mix_, FreeMusic)        \
    X(Mix_, PlayMusic)        \
    X(Mix_, VolumeMusic)

struct Mix {
    MIX_FUNCTIONS(LIBRARY_FUNCTION)
};

/// SDL2_mixer, loaded on the first call; none when it cannot be.
const Mix* mix() {
    static const std::optional<Mix> loaded = []() -> std::optional<Mix> {
        const LoadedLibrary library("libSDL2_mixer-2.0.so.0");
        Mix functions{};
        bool found = true;
        MIX_FUNCTIONS(LIBRARY_LOOKUP)
        return found ? std::optional(functions) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

void freeChunk(Mix_Chunk* chunk) { mix()->FreeChunk(chunk); }
void freeMusic(Mix_Music* music) { mix()->FreeMusic(music); }

bool openDevice() {
    if (!mix()) {
        SDL_SetError("SDL2_mixer cannot be loaded");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // SDL converts the finished mix for a device that wants another rate, so loops are joined before any resampling.
    if (mix()->OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

/// The device, used by the sound's thread alone.
class SdlAudio::Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop);
    void stopEffect(engine::EffectId id);
    void stopAllEffects();
    void playMusic(const engine::SoundFile& file);
    void stopMusic();
    void setMusicVolume(float volume);

private:
    Mix_Chunk* effect(const engine::SoundFile& file);
    int freeChannel();
    void reportUnplayable(const engine::SoundFile& file);

    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk, freeChunk>> effects_;
    /// The effect that each channel played last.
    std::vector<engine::EffectId> channels_;
    Owned<Mix_Music, freeMusic> music_;
    std::set<std::string> reported_;
};

SdlAudio::SdlAudio() : thread_([this] { serve(); }) {}

SdlAudio::~SdlAudio() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    posted_.notify_one();
    thread_.join();
}

void SdlAudio::playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) {
    post([=](Mixer& mixer) { mixer.playEffect(id, file, loop); });
}

void SdlAudio::stopEffect(engine::EffectId id) {
    post([=](Mixer& mixer) { mixer.stopEffect(id); });
}

void SdlAudio::stopAllEffects() {
    post([](Mixer& mixer) { mixer.stopAllEffects(); });
}

void SdlAudio::playMusic(const engine::SoundFile& file) {
    post([=](Mixer& mixer) { mixer.playMusic(file); });
}

void SdlAudio::stopMusic() {
    post([](Mixer& mixer) { mixer.stopMusic(); });
}

void SdlAudio::setMusicVolume(float volume) {
    post([=](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void SdlAudio::post(Work work) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    posted_.notify_one();
}

void SdlAudio::serve() {
    {
        Mixer mixer;
        for (;;) {
            std::unique_lock lock(mutex_);
            posted_.wait(lock, [this] { return ending_ || !queue_.empty(); });
            // What was asked for before the end is still done.
            if (queue_.empty()) break;
            const Work work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work(mixer);
        }
    }
    // SDL did not start this thread, so what it keeps for the thread, such as its last error, is freed here.
    SDL_TLSCleanup();
}

SdlAudio::Mixer::Mixer() : open_(openDevice()) {
    if (!open_) engine::logLine(engine::format("Playing without sound: {}", SDL_GetError()));
}

SdlAudio::Mixer::~Mixer() {
    if (!open_) return;
    music_.reset();
    effects_.clear();
    mix()->CloseAudio();
    mix()->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Mixer::playEffect(engine::EffectId id, const engine::SoundFile& file, bool loop) {
    Mix_Chunk* sound = open_ ? effect(file) : nullptr;
    if (!sound) return;
    const int channel = freeChannel();
    channels_[channel] = id;
    mix()->PlayChannel(channel, sound, loop ? kForever : 0);
}

void SdlAudio::Mixer::stopEffect(engine::EffectId id) {
    const auto found = std::ranges::find(channels_, id);
    if (found != channels_.end()) mix()->HaltChannel(static_cast<int>(found - channels_.begin()));
}

void SdlAudio::Mixer::stopAllEffects() {
    if (open_) mix()->HaltChannel(kEveryChannel);
}

void SdlAudio::Mixer::playMusic(const engine::SoundFile& file) {
    if (!open_) return;
    stopMusic();
    music_.reset(mix()->LoadMUS(file.path.c_str()));
    if (!music_ || mix()->PlayMusic(music_.get(), kForever) != 0) reportUnplayable(file);
}

void SdlAudio::Mixer::stopMusic() { music_.reset(); }

void SdlAudio::Mixer::setMusicVolume(float volume) {
    if (open_) mix()->VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudio::Mixer::effect(const engine::SoundFile& file) {
    const auto [entry, isNew] = effects_.try_emplace(file.path);
    if (isNew) entry->second.reset(mix()->LoadWAV(file.path.c_str()));
    if (!entry->second) reportUnplayable(file);
    return entry->second.get();
}

int SdlAudio::Mixer::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (!mix()->Playing(channel)) return channel;
    }
    channels_.emplace_back();
    mix()->AllocateChannels(count + 1);
    return count;
}

void SdlAudio::Mixer::reportUnplayable(const engine::SoundFile& file) {
    if (!reported_.insert(file.path).second) return;
    engine::logLine(engine::format("Cannot play {}: {}", file.name, Mix_GetError()));
}

}  // namespace platform
