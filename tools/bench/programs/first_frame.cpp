// Starts a new game on real ports, shows its first frame, and ends.

#include "game/app/GameApplication.h"
#include "platform/quiet/QuietPorts.h"
#include "platform/system/Runtime.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    platform::RecordingHost host;
    host.answers["getLanguage"] = "2";
    platform::Runtime runtime({.window = {.size = {1280, 720}, .offscreen = true}, .saveFolder = argv[1]}, host);
    runtime.engine().launch(std::make_unique<game::GameApplication>());
    runtime.runFrame();
    // Reading waits until the driver has drawn.
    std::_Exit(runtime.engine().ports().renderer.readPixels().empty());
}
