#pragma once

#include <SDL.h>

namespace bench {

/// Reading a pixel back waits until the driver has really drawn the frame.
inline void finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
