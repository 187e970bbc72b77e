#pragma once

#include "engine/Engine.h"
#include "platform/quiet/QuietPorts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/text/PangoTypesetter.h"

#include <SDL.h>

namespace bench {

constexpr engine::Size kWindow{1280, 720};

/// All that an engine needs besides a renderer: real pictures and text, and nothing else of the world outside.
struct Stage {
    engine::Ports ports(engine::Renderer& renderer) {
        return {renderer, codec, typesetter, audio, saveFile, network, host, clock};
    }

    platform::SdlImageCodec codec;
    platform::PangoTypesetter typesetter;
    platform::QuietAudio audio;
    platform::MemorySaveFile saveFile;
    platform::OfflineTransport network;
    platform::RecordingHost host;
    platform::VirtualClock clock;
};

/// Reading a pixel back waits until the driver has really drawn the frame.
inline void finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
