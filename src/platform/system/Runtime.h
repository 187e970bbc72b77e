#pragma once

#include "engine/Engine.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/store/SaveLock.h"
#include "platform/store/SqliteSaveFile.h"
#include "platform/system/SystemClock.h"
#include "platform/text/PangoTypesetter.h"

namespace platform {

/// What a host decides before the game runs.
struct RuntimeOptions {
    WindowOptions window;
    std::filesystem::path saveFolder;
    /// Without one the bundled answers serve.
    std::string server;
    bool mute = false;
};

/// An engine on real ports, in a window: all that a host needs besides its own services.
class Runtime {
public:
    /// Throws `std::runtime_error` when no window can be had, no folder is named for the saves, the saves there cannot
    /// be read or written, or another game is running on them.
    Runtime(const RuntimeOptions& options, engine::Host& host);
    ~Runtime();

    engine::Engine& engine() { return engine_; }
    /// Runs one frame in real time. False once the window is closed.
    bool runFrame() { return window_.runFrame(engine_); }

private:
    SaveLock lock_;
    SdlWindow window_;
    SdlImageCodec codec_;
    PangoTypesetter typesetter_;
    SqliteSaveFile saveFile_;
    std::unique_ptr<engine::HttpTransport> transport_;
    SystemClock clock_;
    std::filesystem::path assetFolder_;
    // The sound's thread loads libraries while the game starts, and finding the folders would wait for it.
    std::unique_ptr<engine::AudioDevice> audio_;
    engine::Engine engine_;
};

}  // namespace platform
