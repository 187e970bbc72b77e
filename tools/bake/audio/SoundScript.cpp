/*
 * Turns the text of a sound script into a SoundScript, one line at a time. parseLine either sets a
 * field of the script or has parseLayer split a layer at its first colon into options and content.
 * Option values are checked against a range before they are stored, and notes are wrapped into a
 * whole ABC tune. A failure further down travels up as an exception and gains its line number in
 * the outermost loop.
 */
#include "bake/audio/SoundScript.h"

#include "bake/Error.h"
#include "bake/Text.h"

#include <cmath>
#include <map>
#include <sstream>

namespace bake {
namespace {

using Layer = SoundScript::Layer;

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},  {"glockenspiel", 9}, {"vibraphone", 11},  {"marimba", 12},   {"pizzicato", 45}, {"harp", 46},
    {"strings", 48}, {"choir", 52},       {"voice", 53},       {"trumpet", 56},   {"clarinet", 71},  {"flute", 73},
    {"ocarina", 79}, {"kalimba", 108},    {"steel-drum", 114}, {"applause", 126},
};

constexpr float kLongestSeconds = 30;
// In semitones, so three octaves either way: `bent` turns 36 into a speed of 2^(36/12) = 8, and
// -36 into an eighth.
constexpr float kWidestBend = 36;

std::vector<std::string> wordsOf(const std::string& text) { return split(text, " \t\r"); }

// Both ends of the range are allowed. The value arrives as a float like the limits, so 0.02 in a
// script rounds to the same number as the limit 0.02f and passes.
double within(float value, float least, float most) {
    if (value < least || value > most) fail("{} is not from {} to {}", decimal(value), decimal(least), decimal(most));
    return value;
}

double numberIn(const std::string& text, float least, float most) { return within(numbers(text, 1)[0], least, most); }

std::vector<double> numbersIn(const std::string& text, float least, float most) {
    std::vector<double> values;
    for (float value : numbers(text)) values.push_back(within(value, least, most));
    // With an empty `at` the layer would be made but never mixed in.
    if (values.empty()) fail("an option has no value");
    return values;
}

void setOption(Layer& layer, const std::string& name, const std::string& value) {
    if (name == "at")
        layer.at = numbersIn(value, 0, kLongestSeconds);
    else if (name == "bend")
        layer.bend = numbersIn(value, -kWidestBend, kWidestBend);
    else if (name == "gain")
        layer.gain = numberIn(value, -60, 0);
    else if (name == "step")
        layer.step = numberIn(value, 0.02f, 2);
    else if (name == "scatter")
        layer.scatter = numberIn(value, 1, 1000);
    else if (name == "over")
        layer.over = numberIn(value, 0, kLongestSeconds);
    else if (name == "vary")
        layer.vary = numberIn(value, 0, kWidestBend);
    else
        fail("there is no option \"{}\"", name);
}

/// Wraps a phrase in a tune with no bars and no accents, in which a plain note lasts one step.
std::string tuneOf(const std::string& phrase, const std::string& instrument, double step) {
    const auto program = kInstruments.find(instrument);
    if (program == kInstruments.end()) fail("there is no instrument \"{}\"", instrument);
    // A quarter note holds four sixteenths, so a step of 0.1 s gives 60 / (4 * 0.1) = 150 quarters
    // a minute. The tempo is written as a whole number, so other steps may come out slightly off:
    // 0.07 s gives 214.29, written as 214.
    std::ostringstream abc;
    abc << "X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4=" << std::lround(60 / (4 * step)) << "\nK:C\n"
        << "%%MIDI program " << program->second << "\n%%MIDI control 91 45\n%%MIDI beat 88 88 88 1\n"
        << "%%MIDI chordattack 0\n"
        << phrase << '\n';
    return abc.str();
}

Layer parseLayer(const std::string& line) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) fail("a layer needs a colon after its options");
    const std::vector<std::string> head = wordsOf(line.substr(0, colon));
    const bool isNotes = head[0] == "notes";

    Layer layer;
    std::string instrument;
    for (size_t i = 1; i < head.size(); ++i) {
        const size_t equals = head[i].find('=');
        const std::string name = head[i].substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : head[i].substr(equals + 1);
        if (isNotes && name == "instrument")
            instrument = value;
        else
            setOption(layer, name, value);
    }
    // The tune has to wait until the options are read, since its tempo depends on `step`, which
    // may stand anywhere before the colon.
    if (isNotes)
        layer.abc = tuneOf(line.substr(colon + 1), instrument, layer.step);
    else
        layer.synth = wordsOf(line.substr(colon + 1));
    return layer;
}

void parseLine(SoundScript& script, const std::string& line, int number) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty() || words[0].starts_with('#')) return;
    const std::string keyword = words[0].substr(0, words[0].find(':'));
    if (keyword == "notes" || keyword == "synth") {
        script.layers.push_back(parseLayer(line));
        // mixSound names this line if the layer fails later, while it is played or mixed.
        script.layers.back().line = number;
    } else if (keyword == "finish") {
        // Several finish lines add up to one chain of effects, whereas a later loudness or loop
        // replaces an earlier one.
        script.finish.insert(script.finish.end(), words.begin() + 1, words.end());
    } else if (keyword == "loudness" && words.size() == 2) {
        script.loudness = numberIn(words[1], -50, 0);
    } else if (keyword == "loop" && words.size() == 2) {
        script.loop = numberIn(words[1], 0.1f, kLongestSeconds);
    } else {
        fail("cannot read \"{}\"", line);
    }
}

}  // namespace

SoundScript parseSoundScript(std::string_view text) {
    SoundScript script;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        try {
            // Blank lines and remarks are counted too, so the number matches the line in the file.
            parseLine(script, line, ++number);
        } catch (const std::runtime_error& error) {
            fail("line {}: {}", number, error.what());
        }
    }
    return script;
}

}  // namespace bake
