#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A `.sound` file: layers to mix, and what becomes of the mix.
struct SoundScript {
    /// Notes on an instrument or a wave from sox, and where it sounds.
    struct Layer {
        int line = 0;
        std::string abc;                 ///< A whole ABC tune, for notes.
        std::vector<std::string> synth;  ///< The words for sox, for a wave.
        std::vector<double> at{0};
        std::vector<double> bend;
        double gain = 0;
        double step = 0.1;
        double scatter = 0;
        double over = 1;
        double vary = 0;
    };

    std::vector<Layer> layers;
    std::vector<std::string> finish;
    double loudness = -22;
    double loop = 0;  ///< In seconds; 0 for a sound that plays once.
};

/// Reads a script. Throws with the number of the line that is wrong.
SoundScript parseSoundScript(std::string_view text);

}  // namespace bake
