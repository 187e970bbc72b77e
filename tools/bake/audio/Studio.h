#pragma once

#include "bake/Files.h"
#include "bake/audio/Wave.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Runs the sound programs in a scratch folder of its own. Whatever one of them complains of is thrown.
class Studio {
public:
    using Words = std::vector<std::string>;

    /// Played notes, echo and all, with the MIDI file that they came from.
    struct Take {
        Wave wave;
        std::string midi;
    };

    /// Plays ABC notation on the General MIDI instruments, in stereo.
    Take play(std::string_view abc) const;
    /// Makes a mono wave from the arguments of sox's `synth` and the effects that follow them.
    Wave synthesise(Words synth) const;
    /// Sends a mono wave through sox effects.
    Wave process(const Wave& wave, const Words& effects) const;
    /// The bytes of an MP3 file whose header tells a decoder exactly where the sound starts and ends.
    std::string encode(const Wave& wave) const;

private:
    void run(Words command) const;
    Wave runSox(const std::string& input, const Words& effects) const;
    std::string file(std::string_view name) const { return folder_.path() / name; }

    ScratchFolder folder_;
};

}  // namespace bake
