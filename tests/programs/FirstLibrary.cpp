// Loaded first, as a host loads the game: it starts an engine, with quiet ports, and finds the manager in it.

#include "SharedManager.h"
#include "engine/Engine.h"
#include "platform/quiet/QuietPorts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/text/PangoTypesetter.h"

namespace {

struct QuietGame {
    platform::QuietRenderer renderer;
    platform::SdlImageCodec codec;
    platform::PangoTypesetter typesetter;
    platform::QuietAudio audio;
    platform::MemorySaveFile saveFile;
    platform::OfflineTransport network;
    platform::RecordingHost host;
    platform::VirtualClock clock;
    engine::Engine engine{{renderer, codec, typesetter, audio, saveFile, network, host, clock}, {}};
};

}  // namespace

extern "C" const void* firstLibrarysManager() {
    static QuietGame game;
    return &game.engine.single<SharedManager>();
}
