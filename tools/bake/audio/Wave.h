#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

/// Sound in memory: frames of one sample for each channel, where 1 is full scale.
struct Wave {
    size_t channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / channels; }
};

/// The number of frames in that time.
size_t framesIn(double seconds);
/// The factor that changes a level by that many decibels.
float gainOf(double decibels);
/// The largest swing from silence.
float peakOf(const Wave& wave);
/// The mean level of the loudest tenth of a second, in decibels below full scale.
double loudnessOf(const Wave& wave);

void amplify(Wave& wave, float gain);
/// Adds a layer from that frame on; the mix grows to hold it.
void mixInto(Wave& mix, const Wave& layer, size_t frame, float gain);
/// Plays a mono wave faster or slower, gliding through pitches in semitones that lie `step` seconds apart.
Wave bent(const Wave& wave, std::span<const double> semitones, double step);
/// Cuts the silence off both ends, and softens the cuts.
void trim(Wave& wave);
/// Makes a loop of that many frames: what rings on past its end is added to its start.
void fold(Wave& wave, size_t frames);
/// Brings the wave to that loudness. Throws when it is silent or would clip.
void normalise(Wave& wave, double loudness);

}  // namespace bake
