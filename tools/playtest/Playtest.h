#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/quiet/QuietPorts.h"

#include <stdexcept>

namespace platform {
class SdlWindow;
}

namespace playtest {

/// Why a command could not be carried out.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    /// Where the store lives; without a folder it lives in memory.
    std::string saveDir;
    engine::Size size{1024, 768};
    std::uint64_t seed = 1;
    /// The device clock at launch: noon on 15 June 2026, in UTC.
    std::int64_t clock = 1'781'524'800;
    /// What the host answers when it is asked for the device's language.
    std::string language = "2";
    std::string server;
    bool draw = false;
};

/// The real game without a window, on a virtual clock, with a host that only takes notes.
class Playtest {
public:
    explicit Playtest(Options options);
    ~Playtest();

    const Options& options() const { return options_; }
    bool isStarted() const { return engine_ != nullptr; }
    /// The running engine; a `Failure` before the start.
    engine::Engine& engine();
    engine::SaveFile& saveFile() { return *saveFile_; }

    /// Launches the game and runs its first frame.
    void start();
    /// Ends the game between two frames, so that it can be started again on the same store.
    void stop();
    void frame();
    void wait(double seconds);
    /// One touch event, then one frame.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// Moves a finger along the points, and rests it before lifting, so that nothing coasts.
    void drag(const std::vector<engine::Vec2>& points);
    /// Drags whatever scrolls round the node until the node is as near that point of the world as it can come.
    void reveal(const engine::Node& node, engine::Vec2 point);
    /// Hides the game, which has set the search paths and the language, and gives a plain ground to draw on.
    engine::Node& clearStage();
    /// Draws the scene into a PNG file.
    void shot(const std::string& file);

    platform::RecordingHost host;
    platform::RecordingAudio audio;
    platform::VirtualClock clock;

private:
    Options options_;
    std::unique_ptr<platform::SdlWindow> window_;
    platform::QuietRenderer quietRenderer_;
    std::unique_ptr<engine::ImageCodec> codec_;
    std::unique_ptr<engine::Typesetter> typesetter_;
    std::unique_ptr<engine::SaveFile> saveFile_;
    std::unique_ptr<engine::HttpTransport> transport_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace playtest
