#include "bake/audio/Studio.h"

#include "bake/Error.h"
#include "bake/Text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

void saveWave(const std::string& path, const Wave& wave) {
    writeFile(path, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
}

Wave loadWave(const std::string& path, size_t channels) {
    const std::string bytes = readFile(path);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty()) fail("it is silent");
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

/// Runs a program with both of its outputs sent to a file, and tells whether it ended well.
bool spawn(Studio::Words& command, const std::string& logPath) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) fail("cannot start {}; is it installed?", command[0]);

    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

/// The first line of a log that tells of trouble. abc2midi and fluidsynth report it in no other way.
std::string complaintIn(const std::string& log) {
    for (const std::string& line : split(log, "\n")) {
        for (const char* sign : {"Error", "Warning", "error:", "warning:", "not a SoundFont", "FAIL", "WARN"}) {
            if (line.find(sign) != std::string::npos) return line;
        }
    }
    return {};
}

}  // namespace

Studio::Take Studio::play(std::string_view abc) const {
    writeFile(file("notes.abc"), abc);
    std::filesystem::remove(file("notes.mid"));
    run({"abc2midi", file("notes.abc"), "-o", file("notes.mid")});
    // An empty command file keeps the user's own settings out of the recording.
    run({"fluidsynth",
         "-niq",
         "-f",
         "/dev/null",
         "--chorus=0",
         "-o",
         "synth.dynamic-sample-loading=1",
         "-o",
         "synth.reverb.room-size=0.55",
         "-o",
         "synth.reverb.damp=0.4",
         "-r",
         std::to_string(kSampleRate),
         "-T",
         "raw",
         "-O",
         "float",
         "-F",
         file("notes.raw"),
         kSoundFont,
         file("notes.mid")});
    return {loadWave(file("notes.raw"), 2), readFile(file("notes.mid"))};
}

Wave Studio::synthesise(Words synth) const {
    // A raw wave is at full scale: it is turned down before the first effect, so that filters have room to ring.
    const ptrdiff_t waveWords = synth.size() > 1 && synth[1].ends_with("noise") ? 2 : 3;
    if (std::ssize(synth) < waveWords) fail("a synth needs a length, a shape and a pitch");
    synth.insert(synth.begin() + waveWords, {"vol", "0.25"});
    synth.insert(synth.begin(), "synth");
    return runSox("-n", synth);
}

Wave Studio::process(const Wave& wave, const Words& effects) const {
    saveWave(file("in.f32"), wave);
    return runSox(file("in.f32"), effects);
}

std::string Studio::encode(const Wave& wave) const {
    saveWave(file("in.f32"), wave);
    run({"sox", "--no-dither", "-r", std::to_string(kSampleRate), "-c", std::to_string(wave.channels), file("in.f32"),
         "-b", "16", file("final.wav")});
    run({"lame", "--quiet", "--noreplaygain", "-V", "2", file("final.wav"), file("final.mp3")});
    return readFile(file("final.mp3"));
}

void Studio::run(Words command) const {
    const bool endedWell = spawn(command, file("log"));
    const std::string log = readFile(file("log"));
    const std::string complaint = complaintIn(log);
    if (!complaint.empty()) fail("{} says: {}", command[0], complaint);
    if (!endedWell) fail("{} failed: {}", command[0], log);
}

Wave Studio::runSox(const std::string& input, const Words& effects) const {
    // -R seeds the noise, so that every bake gives the same bytes.
    Words command{"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "1", input, file("out.f32")};
    command.insert(command.end(), effects.begin(), effects.end());
    run(command);
    return loadWave(file("out.f32"), 1);
}

}  // namespace bake
