/*
 * Opens an SDL window with its renderer and drives the engine one frame at a time. Each frame
 * waits until it is due, hands over the queued events, updates the engine by the time passed, and
 * draws unless the window is minimised. Events only set flags or call the engine, and the closed
 * flag ends the caller's loop through the result of runFrame.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace platform {

using namespace engine;

namespace {

/// After a stall the game goes on from where it was, and does not leap.
constexpr double kLongestFrame = 0.1;

// SDL keeps just its latest error, so this must be called before another SDL call can replace it.
[[noreturn]] void fail() { throw std::runtime_error(format("cannot open a window: {}", SDL_GetError())); }

SDL_Window* createWindow(const WindowOptions& options) {
    const auto [width, height] = options.size;
    // A host may ask for any size; the game needs room, and its pictures have a largest side.
    if (!(std::min(width, height) >= 1 && std::max(width, height) <= Image::kLargestSide)) {
        std::ostringstream size;
        size << width << " x " << height;
        throw std::runtime_error(format("cannot open a window of {}", size.str()));
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The sides are cut to whole pixels, 800.7 to 800. The check above keeps them from falling to
    // 0.
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) fail();
    return window;
}

SDL_Renderer* createRenderer(SDL_Window* window, const WindowOptions& options) {
    // SDL's own software renderer cannot blend premultiplied colours.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, flags | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) fail();
    // From here on SDL scales both the drawing and the mouse positions in events, so deliver gets
    // points in the game's own units.
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(options.size.width), static_cast<int>(options.size.height));
    return renderer;
}

// A steady clock does not jump when the system time is set. Its start is arbitrary, so only
// differences mean anything.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER in the environment, which a plain hint
        // would give way to. SDL reads it while starting video, so it must be set before that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail();
    // SDL may settle on its offscreen driver by itself, and the game would then run unseen. That
    // is accepted only when asked for, by the option or through the environment.
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run for an object whose constructor throws, so video is stopped
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Members are made in the order of their declaration and destroyed in reverse: video, window, SDL
// renderer. Each needs the one before it, and if one throws, those already made are undone.
SdlWindow::SdlWindow(const WindowOptions& options)
    : video_(options.offscreen),
      window_(createWindow(options), SDL_DestroyWindow),
      sdlRenderer_(createRenderer(window_.get(), options), SDL_DestroyRenderer),
      renderer_(sdlRenderer_.get()),
      height_(options.size.height) {}

void SdlWindow::setIcon(Image icon) {
    // The surface borrows the bytes of the icon, which is a copy of our own and so outlives it.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 32,
                                                             icon.width * Image::kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    if (pixels && !icon.empty()) SDL_SetWindowIcon(window_.get(), pixels);
    SDL_FreeSurface(pixels);
}

bool SdlWindow::runFrame(Engine& engine) {
    const double seconds = awaitFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) deliver(event, engine);
    engine.update(seconds);
    if (!minimised_) {
        engine.draw();
        renderer_.present();
    }
    // A close request does not cut the frame short: the remaining events, the update and the
    // drawing still take place.
    return !closed_;
}

double SdlWindow::awaitFrame() {
    // A little early, so that a display that also waits is never missed.
    constexpr double kShortestFrame = Engine::kFrameSeconds - 0.001;
    // A time already past makes the sleep return at once, as on the first frame, when lastFrame_
    // is 0.
    std::this_thread::sleep_for(std::chrono::duration<double>(lastFrame_ + kShortestFrame - secondsNow()));
    const double now = secondsNow();
    // The true time is stored and only the result is capped. After a stall of 3 seconds the game
    // moves on by 0.1, and the rest is dropped, not carried over.
    return std::min(now - std::exchange(lastFrame_, now), kLongestFrame);
}

void SdlWindow::deliver(const SDL_Event& event, Engine& engine) {
    // SDL counts y downwards from the top, the engine upwards from the bottom: at a height of 768,
    // y = 50 becomes 718.
    const auto point = [this](int x, int y) { return Vec2{static_cast<float>(x), height_ - static_cast<float>(y)}; };
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            engine.touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                         point(event.button.x, event.button.y));
            break;
        // Moves are passed on whether or not a button is down.
        case SDL_MOUSEMOTION: engine.touch(TouchPhase::Moved, point(event.motion.x, event.motion.y)); break;
        case SDL_KEYUP:
            engine.releaseKey(event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ? Key::Back
                                                                                                          : Key::Other);
            break;
        case SDL_WINDOWEVENT:
            // The window's present state is compared with the last one told, so the engine hears
            // of each change once, however many window events arrive.
            if (const bool minimised = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
                minimised != minimised_) {
                minimised_ = minimised;
                minimised ? engine.enterBackground() : engine.enterForeground();
            }
            break;
        default: break;
    }
}

}  // namespace platform
