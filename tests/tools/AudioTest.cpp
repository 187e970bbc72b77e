/*
 * Mixes sound scripts and ABC tunes and checks the samples by measure: length in frames, loudness
 * and peak over short stretches. Faulty input must end in a runtime_error, of which only a telling
 * part is compared.
 */
#include "bake/audio/Mixdown.h"
#include "bake/audio/Studio.h"

#include <gmock/gmock.h>

#include <cmath>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kTuneHeader = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

// Channels lie interleaved, so a frame number is multiplied by their count: in stereo, frame 100
// starts at sample 200. Both times must lie within the wave, as nothing here clamps them.
Wave excerpt(const Wave& wave, double from, double to) {
    const auto at = [&](double seconds) {
        return wave.samples.begin() + std::ptrdiff_t(framesIn(seconds) * wave.channels);
    };
    return {wave.channels, {at(from), at(to)}};
}

TEST(Audio, AnEffectIsTrimmedAndLevelledAndItsLayersKeepTheirTimeAndBalance) {
    // The layers sound from 0.5 to 0.7 s and from 0.8 to 1.0 s. Without the silence before and
    // after, 0.5 s remain, with a gap from 0.2 to 0.3 s and a second layer 6 below the first, at
    // -26.
    const Wave wave = mixSound(Studio(),
                               "loudness -20\n"
                               "synth at=0.5: 0.2 sine 440\n"
                               "synth at=0.8 gain=-6: 0.2 sine 440 pad 0 1\n");
    ASSERT_NEAR(wave.frames(), framesIn(0.5), 50);
    EXPECT_NEAR(loudnessOf(excerpt(wave, 0, 0.2)), -20, 0.1);
    EXPECT_EQ(peakOf(excerpt(wave, 0.21, 0.29)), 0);
    EXPECT_NEAR(loudnessOf(excerpt(wave, 0.3, 0.49)), -26, 0.1);
}

TEST(Audio, ALoopJoinsWithoutADipOrAClick) {
    // The half second past the loop point has to sound over the opening. At 0.05 s the rising fade
    // stands at 0.1 and the falling one at 0.9, and they add up to 1 because 100 Hz is in step
    // again after a whole second.
    const Wave wave = mixSound(Studio(), "loop 1\nsynth: 1.5 sine 100 fade t 0.5 -0 0.5\n");
    ASSERT_EQ(wave.frames(), framesIn(1));
    EXPECT_NEAR(loudnessOf(excerpt(wave, 0, 0.1)), loudnessOf(wave), 0.1);
    EXPECT_LT(std::abs(wave.samples.front() - wave.samples.back()), peakOf(wave) / 50);
}

TEST(Audio, ATuneLastsItsBarsAndItsEndRingsOnIntoItsStart) {
    // Eight quarter notes at 120 a minute last 4 s. The first bar is a rest, so what is heard in
    // its first tenth can only be the last note ringing on.
    const Wave wave = mixTune(Studio(), kTuneHeader + "%%MIDI program 48\nz4 | C D E G |\n");
    ASSERT_EQ(wave.frames(), framesIn(4));
    EXPECT_NEAR(loudnessOf(excerpt(wave, 0, 0.1)), loudnessOf(excerpt(wave, 3.9, 4)), 6);
}

TEST(Audio, TheSameScriptGivesTheSameBytes) {
    // Each call has a Studio of its own, and noise, scatter and variation would all show a random
    // source that starts differently.
    const auto baked = [] {
        const Studio studio;
        return studio.encode(mixSound(studio, "synth scatter=9 vary=4: 0.05 whitenoise\nnotes instrument=harp: c e\n"));
    };
    EXPECT_TRUE(baked() == baked());
}

TEST(Audio, BadScriptsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"# nothing", "silent"},
        {"synth: 0.1 sine 440\nnotes instrument=harp: z4", "line 2: it is silent"},
        {"loudness -2\nsynth: 0.2 sine 440", "would clip"},
        {"synth: 0.2 sine 440 gain 30", "clipped"},
        {"synth: 0.2 sine 440 ; true", "sox"},
        {"notes instrument=harp: c ? e", "abc2midi"},
        {"notes instrument=kazoo: c", "kazoo"},
        {"\nsynth gian=-3: 0.2 sine 440", "line 2: there is no option \"gian\""},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { mixSound(Studio(), bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)))
            << bad.first;
    }
}

TEST(Audio, TunesThatWouldStumbleAreRefused) {
    // With four quarter notes to the bar, these are a bar that is one short, a second voice with
    // one bar against two, and a change of tempo midway.
    const std::pair<const char*, const char*> cases[] = {
        {"C4 | C3 | C4 |\n", "abc2midi"},
        {"V:1\nc4 | c4 |\nV:2\nC4 |\n", "quarter notes long"},
        {"C4 |\nQ:1/4=90\nC4 |\n", "one tempo"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { mixTune(Studio(), kTuneHeader + bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)))
            << bad.first;
    }
}

}  // namespace
}  // namespace bake
