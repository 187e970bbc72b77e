#include "bake/audio/Mixdown.h"

#include "bake/Error.h"
#include "bake/audio/MidiLength.h"
#include "bake/audio/SoundScript.h"
#include "bake/audio/Studio.h"

#include <array>
#include <random>

namespace bake {
namespace {

/// The loudest moment of a tune; on the whole it lies some way below the effects.
constexpr double kTuneLoudness = -21;
/// The peak of a mix on its way through sox.
constexpr float kWorkingPeak = 0.25f;
constexpr float kFaintestPeak = 1e-4f;
/// Scattered copies are up to this many decibels softer than their layer.
constexpr double kScatterDepth = -9;

Wave monoOf(const Wave& stereo) {
    Wave mono;
    for (size_t i = 0; i < stereo.frames(); ++i) {
        mono.samples.push_back(stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
    }
    return mono;
}

void setPeak(Wave& wave, float peak) {
    const float found = peakOf(wave);
    if (found < kFaintestPeak) fail("it is silent");
    amplify(wave, peak / found);
}

/// Puts one copy somewhere in each of the layer's equal slots of time, at a pitch and a level of its own.
Wave scattered(const Wave& grain, const SoundScript::Layer& layer) {
    // The standard fixes what this generator yields, but not what its distributions make of that.
    std::mt19937 generator(static_cast<unsigned>(layer.scatter));
    const auto chance = [&] { return static_cast<double>(generator()) / std::mt19937::max(); };
    Wave cloud;
    for (int slot = 0; slot < layer.scatter; ++slot) {
        const double seconds = (slot + chance()) * layer.over / layer.scatter;
        const std::array pitch{(2 * chance() - 1) * layer.vary};
        mixInto(cloud, bent(grain, pitch, layer.step), framesIn(seconds), gainOf(chance() * kScatterDepth));
    }
    return cloud;
}

void addLayer(Wave& mix, const Studio& studio, const SoundScript::Layer& layer) {
    Wave wave = layer.abc.empty() ? studio.synthesise(layer.synth) : monoOf(studio.play(layer.abc).wave);
    if (!layer.bend.empty()) wave = bent(wave, layer.bend, layer.step);
    if (layer.scatter > 0) wave = scattered(wave, layer);
    setPeak(wave, gainOf(layer.gain));
    for (double seconds : layer.at) mixInto(mix, wave, framesIn(seconds), 1);
}

}  // namespace

Wave mixSound(const Studio& studio, std::string_view text) {
    const SoundScript script = parseSoundScript(text);
    Wave mix;
    for (const SoundScript::Layer& layer : script.layers) {
        try {
            addLayer(mix, studio, layer);
        } catch (const std::runtime_error& error) {
            fail("line {}: {}", layer.line, error.what());
        }
    }
    setPeak(mix, kWorkingPeak);
    if (!script.finish.empty()) mix = studio.process(mix, script.finish);
    if (script.loop > 0)
        fold(mix, framesIn(script.loop));
    else
        trim(mix);
    normalise(mix, script.loudness);
    return mix;
}

Wave mixTune(const Studio& studio, std::string_view abc) {
    Studio::Take take = studio.play(abc);
    fold(take.wave, framesIn(midiSeconds(take.midi)));
    normalise(take.wave, kTuneLoudness);
    return std::move(take.wave);
}

}  // namespace bake
