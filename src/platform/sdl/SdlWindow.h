#pragma once

#include "platform/sdl/SdlRenderer.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace platform {

/// How the window opens.
struct WindowOptions {
    std::string title = "pelmarin";
    /// The size that the game sees. A window of another size shows it scaled, between bars.
    engine::Size size{1024, 768};
    bool fullscreen = false;
    /// Draws for real but shows nothing, and needs no display.
    bool offscreen = false;
};

/// The game's window: its renderer, and the mouse and keys as touches and the back key.
class SdlWindow {
public:
    /// Throws `std::runtime_error` when no window can be had, or none of that size: each side is from 1 to
    /// `Image::kLargestSide`.
    explicit SdlWindow(const WindowOptions& options);

    engine::Renderer& renderer() { return renderer_; }
    /// For those who draw by hand.
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_.get(); }

    /// The picture for the title bar and the task bar.
    void setIcon(engine::Image icon);

    /// Runs one frame in real time: input, update, drawing, and the wait for the next. False once the window is closed.
    bool runFrame(engine::Engine& engine);

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void deliver(const SDL_Event& event, engine::Engine& engine);
    /// Waits until the next frame is due, and gives the time since the last.
    double awaitFrame();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdlRenderer_;
    SdlRenderer renderer_;
    float height_;
    double lastFrame_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace platform
