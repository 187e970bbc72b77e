#pragma once

#include "engine/ports/AudioDevice.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Plays through SDL2_mixer, or not at all on a machine with no sound device. There is at most one at a time.
/// Effects are decoded once and kept. Tunes are streamed; the decoder drops the padding that an MP3's header declares.
///
/// The device is opened, and every call carried out, on a thread of the sound's own, in the order of the calls: the
/// game waits neither for a device that is slow to open or missing nor for a sound to be decoded. A sound asked for
/// before the device is open plays as soon as it is.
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
    class Mixer;
    using Work = std::function<void(Mixer&)>;

    void post(Work work);
    /// The sound's thread: opens the device, then does the work in turn until the device is let go.
    void serve();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Work> queue_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace platform
