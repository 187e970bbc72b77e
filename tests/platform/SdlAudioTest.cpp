/*
 * Checks music and sound effects by what is really mixed: SDL's disk driver writes the output to a
 * file, and the tests look for silence in it. SetUp chooses the driver and makes a short tone with
 * the sox and lame programs, which must be installed. Each test then creates its own SdlAudio, so
 * the environment has to be set before that.
 */
#include "platform/sdl/SdlAudio.h"

#include "engine/base/Format.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform {
namespace {

/// Listens through SDL's disk driver, which writes the mix to a file.
struct SdlAudioTest : testing::Test {
    static constexpr int kSamplesPerSecond = 2 * 44100;
    // Samples below this count as silence. A sine crosses zero all the time, but those quiet
    // stretches are far shorter than the limit in unbroken().
    static constexpr int kAudible = 30;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        const std::string command = engine::format(
            "cd '{}' && sox -n -r 44100 -b 16 tone.wav synth 0.25 sine 440 vol 0.2 && lame --quiet tone.wav tone.mp3",
            folder.path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The longest silence, in seconds, within one second of the mix: four lengths of the tone.
    double longestSilence() const {
        // The device opens on the sound's own thread, and makes the file then.
        while (!std::filesystem::exists(mix)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // What is already buffered was mixed before the last call took effect.
        const auto start = std::filesystem::file_size(mix) + 32768;
        std::vector<std::int16_t> samples(kSamplesPerSecond);
        const auto bytes = std::ssize(samples) * 2;
        // The wait goes by the size of the file and not by the clock, so it does not matter how
        // fast the driver writes.
        while (std::filesystem::file_size(mix) < start + bytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::ifstream(mix, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(samples.data()), bytes);

        int longest = 0, run = 0;
        for (const int sample : samples) {
            run = std::abs(sample) < kAudible ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return static_cast<double>(longest) / kSamplesPerSecond;
    }
    // Of 88,200 samples, at most 88 in a row may be quiet, which is a gap of one millisecond.
    bool unbroken() const { return longestSilence() < 0.001; }
    // The comparison is exact because a wholly silent second gives 88,200 / 88,200.
    bool silent() const { return longestSilence() == 1; }

    TempFolder folder;
    LogCapture log;
    std::filesystem::path mix = folder.path() / "mix.raw";
    engine::SoundFile tone{"tone.mp3", folder.path() / "tone.mp3"};
};

TEST_F(SdlAudioTest, MusicLoopsWithoutAGapAndKeepsItsVolume) {
    SdlAudio audio;
    audio.playMusic(tone);
    EXPECT_LT(longestSilence(), 0.001);
    audio.stopMusic();
    EXPECT_TRUE(silent());
    // The volume is set while nothing plays and must hold for the music started after it. Raising
    // it again has to bring the sound back without another playMusic.
    audio.setMusicVolume(0);
    audio.playMusic(tone);
    EXPECT_TRUE(silent());
    audio.setMusicVolume(1);
    EXPECT_TRUE(unbroken());
}

TEST_F(SdlAudioTest, AnyNumberOfEffectsPlayAndEachStopsByItself) {
    SdlAudio audio;
    for (engine::EffectId id = 1; id <= 40; ++id) audio.playEffect(id, tone, true);
    // Only effect 40 is left, and it alone must keep the mix unbroken, so none of the 39 stops may
    // reach it.
    for (engine::EffectId id = 1; id < 40; ++id) audio.stopEffect(id);
    EXPECT_TRUE(unbroken());
    audio.stopAllEffects();
    EXPECT_TRUE(silent());

    audio.playEffect(41, tone, true);
    audio.stopEffect(1);
    EXPECT_TRUE(unbroken()) << "an old id stopped the effect that took over its channel";
}

TEST_F(SdlAudioTest, ABadFileOrAMissingDeviceIsLoggedOnce) {
    const engine::SoundFile bad{"bad.mp3", folder.write("bad.mp3", "no sound at all")};
    // The bad file is used as effect and as music under both drivers, yet it is named once in the
    // log. The driver that does not exist gives the single message about missing sound, and the
    // calls after it must do nothing harmful.
    for (const char* driver : {"disk", "none-such"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        SdlAudio audio;
        audio.playEffect(1, bad, false);
        audio.playMusic(bad);
        audio.setMusicVolume(0.5f);
        audio.stopEffect(1);
        audio.stopAllEffects();
    }
    EXPECT_EQ(log.count("bad.mp3"), 1);
    EXPECT_EQ(log.count("without sound"), 1);
}

}  // namespace
}  // namespace platform
