/*
 * Does the arithmetic on samples that mixing needs: measuring, scaling, resampling, cutting and
 * looping. The channels lie interleaved in one vector, so a count of frames is multiplied by the
 * channels before it indexes the samples. `bent` and `trim` go by single samples instead, and so
 * suit mono waves only. Levels come in decibels and become factors through gainOf.
 */
#include "bake/audio/Wave.h"

#include "bake/Error.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLoudnessWindow = 0.1;
constexpr double kSilence = -70;
/// An edge this far below the peak is not heard.
constexpr double kTrimBelowPeak = -50;
/// A decoded MP3 overshoots a little, so peaks stay below full scale.
constexpr double kCeiling = -1.5;

// The position counts steps: with pitches 0 and 12, position 0.25 gives 3. The last pitch holds
// from its place on, so a single one applies throughout. The list must not be empty.
double pitchAt(std::span<const double> semitones, double position) {
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= semitones.size()) return semitones.back();
    return std::lerp(semitones[index], semitones[index + 1], position - static_cast<double>(index));
}

template <typename Iterator>
void fadeFrom(Iterator edge, size_t count) {
    for (size_t i = 0; i < count; ++i) *edge++ *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

size_t framesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

float gainOf(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

float peakOf(const Wave& wave) {
    float peak = 0;
    for (float sample : wave.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(const Wave& wave) {
    const size_t window = framesIn(kLoudnessWindow) * wave.channels;
    const auto energyAt = [&](size_t i) { return static_cast<double>(wave.samples[i] * wave.samples[i]); };
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        // A running sum: each sample is added once and taken off again when the window has moved
        // past it. A wave shorter than the window is still divided by the whole window, so a brief
        // click measures softer. Pure silence yields minus infinity, which normalise refuses.
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

void amplify(Wave& wave, float gain) {
    for (float& sample : wave.samples) sample *= gain;
}

void mixInto(Wave& mix, const Wave& layer, size_t frame, float gain) {
    const size_t start = frame * mix.channels;
    mix.samples.resize(std::max(mix.samples.size(), start + layer.samples.size()));
    for (size_t i = 0; i < layer.samples.size(); ++i) mix.samples[start + i] += layer.samples[i] * gain;
}

Wave bent(const Wave& wave, std::span<const double> semitones, double step) {
    Wave result;
    for (double position = 0; position + 1 < static_cast<double>(wave.samples.size());) {
        const auto index = static_cast<size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        result.samples.push_back(std::lerp(wave.samples[index], wave.samples[index + 1], between));
        // Time is counted in the result, not in the source, so the pitches lie `step` apart as
        // they are heard, however fast the source is read.
        const double seconds = static_cast<double>(result.samples.size()) / kSampleRate;
        position += std::exp2(pitchAt(semitones, seconds / step) / 12);
    }
    return result;
}

void trim(Wave& wave) {
    auto& samples = wave.samples;
    const auto heard = [floor = peakOf(wave) * gainOf(kTrimBelowPeak)](float s) { return std::abs(s) > floor; };
    // The base of the reverse iterator lies just after the last heard sample. In a silent wave
    // nothing exceeds the floor of 0, and all of it goes.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), heard).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), heard));
    fadeFrom(samples.begin(), std::min(samples.size(), framesIn(0.0005)));
    fadeFrom(samples.rbegin(), std::min(samples.size(), framesIn(0.005)));
}

void fold(Wave& wave, size_t frames) {
    const size_t length = frames * wave.channels;
    // The remainder lets a long tail wrap round more than once: with a length of 4, sample 9 is
    // added to sample 1. A wave shorter than the loop is padded with silence by the resize.
    for (size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
    wave.samples.resize(length);
}

void normalise(Wave& wave, double loudness) {
    const double found = loudnessOf(wave);
    if (found < kSilence) fail("it is silent");
    amplify(wave, gainOf(loudness - found));
    // A peak of 1 is 0 dB, so the excess is 1.5 and the message asks for 2 dB.
    const double excess = 20 * std::log10(static_cast<double>(peakOf(wave))) - kCeiling;
    if (excess > 0) fail("it would clip: make it {} dB softer", std::lround(std::ceil(excess)));
}

}  // namespace bake
