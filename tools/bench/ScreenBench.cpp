// What each screen costs: the game's own work, the whole frame, building it, and memory.

#include "bench/Comparison.h"
#include "bench/Tour.h"
#include "platform/sdl/SdlWindow.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <string>

using namespace bench;
using namespace engine;
using namespace platform;

namespace {

/// Frames timed on a screen, without drawing and with: ten seconds left alone, thirty of play, and a few drawn of each.
constexpr int kIdleFrames = 600;
constexpr int kPlayedFrames = 1800;
constexpr int kIdleFramesDrawn = 40;
constexpr int kPlayedFramesDrawn = 300;

/// This thread's own time, which other programs do not lengthen.
double busyMilliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(getpagesize()) / (1 << 20);
}

/// Takes every picture and quad, and draws none: what is left of a frame is the game's own work.
class IdleRenderer final : public Renderer {
public:
    bool draws() const override { return true; }
    std::unique_ptr<Surface> upload(const Image&) override { return std::make_unique<Surface>(); }
    std::unique_ptr<Surface> createTarget(int, int) override { return std::make_unique<Surface>(); }
    void setTarget(Surface*) override {}
    void setClip(const std::optional<Rect>&) override {}
    void clear(Color) override {}
    void drawQuads(Surface*, Blend, std::span<const Vertex>) override {}
    Image readPixels() override { return {}; }
    void present() override {}
};

/// The quickest that each play's screen has been built in, by the play's name.
std::map<std::string, double> quickestBuilds;

/// Fails the benchmark if the hand looked in vain for something all the time.
void checkReach(benchmark::State& state, const Finger& finger) {
    for (const std::string& node : finger.neverFound()) fail(state, ("no " + node + " was shown").c_str());
}

/// Builds the screen of every play, each in a game started afresh, and keeps the quickest build of each so far. The
/// passes are spread over the run, so that a slow moment of the machine, which lengthens every build within it, cannot
/// push up a screen's quickest.
void buildEveryScreen(benchmark::State& state) {
    while (state.KeepRunning()) {
        for (const Play& play : everyPlay()) {
            IdleRenderer renderer;
            Tour tour(renderer, play.saved);
            tour.dress(play.outfit);
            const double once = busyMilliseconds([&] {
                tour.visit(play.screen);
                tour.frame();
            });
            double& quickest = quickestBuilds.try_emplace(play.name, once).first->second;
            quickest = std::min(quickest, once);
        }
    }
}

/// The last pass, which reports the slowest screen's quickest build.
void slowestBuild(benchmark::State& state) {
    buildEveryScreen(state);
    const auto slowest = std::ranges::max_element(quickestBuilds, {}, [](const auto& build) { return build.second; });
    state.SetLabel(slowest->first);
    report(state, "build_ms", slowest->second, 150);
}

void ownWork(benchmark::State& state, const Play& play) {
    IdleRenderer renderer;
    Tour tour(renderer, play.saved);
    tour.dress(play.outfit);
    tour.visit(play.screen);
    tour.frame();
    Finger finger(play.hand);
    std::vector<double> times;
    while (state.KeepRunning()) {
        const std::optional<TouchEvent> touch = finger.next();
        times.push_back(busyMilliseconds([&] { tour.frame(touch); }));
    }
    checkReach(state, finger);
    std::ranges::sort(times);
    report(state, "median_ms", times[times.size() / 2], 0.5);
    report(state, "p99_ms", times[times.size() * 99 / 100], 2);
    report(state, "worst_ms", times.back(), 50);
}

/// Two layers that fill the window, 150 sprites and 500 particles, straight through SDL.
class PlainFrame {
public:
    explicit PlainFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

    void draw() {
        SDL_RenderClear(renderer_);
        for (int layer = 0; layer < 2; ++layer) SDL_RenderCopy(renderer_, layer_.get(), nullptr, nullptr);
        Random random(1);
        for (const auto& [count, side] : {std::pair{150, 100.f}, {500, 24.f}}) {
            for (int i = 0; i < count; ++i) {
                const SDL_FRect place{random.between(0, kWindow.width - side), random.between(0, kWindow.height - side),
                                      side, side};
                SDL_RenderCopyF(renderer_, sprite_.get(), nullptr, &place);
            }
        }
    }

private:
    using Picture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    Picture picture(int width, int height) const {
        Picture made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                     SDL_DestroyTexture);
        const Image pixels = Image::filled(width, height, {255, 160, 200, 200});
        SDL_UpdateTexture(made.get(), nullptr, pixels.bytes.data(), width * Image::kPixelBytes);
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        return made;
    }

    SDL_Renderer* renderer_;
    Picture layer_ = picture(1024, 768);
    Picture sprite_ = picture(128, 128);
};

void wholeFrame(benchmark::State& state, const Play& play) {
    SdlWindow window({.size = kWindow, .offscreen = true});
    PlainFrame plain(window.sdlRenderer());
    Tour tour(window.renderer(), play.saved);
    tour.dress(play.outfit);
    tour.visit(play.screen);
    tour.wait(2);
    Finger finger(play.hand);
    const auto finished = [&window](auto draw) {
        return [&window, draw] {
            draw();
            finish(window.sdlRenderer());
        };
    };
    // The finger looks for its places within the subject's time, once a stroke; the median of the ratios passes over
    // those frames.
    compare(state, 2, finished([&] { tour.frame(finger.next()); }), finished([&] { plain.draw(); }));
    checkReach(state, finger);
}

/// How many seconds of the game pass in one, when nothing is drawn.
void withoutDrawing(benchmark::State& state) {
    constexpr double kSecondsAScreen = 20;
    QuietRenderer renderer;
    Tour tour(renderer, everySaved());
    double milliseconds = 0;
    while (state.KeepRunning()) {
        for (const Play& play : everyPlay()) {
            tour.dress(play.outfit);
            milliseconds += busyMilliseconds([&] { tour.visit(play.screen); });
            Finger finger(play.hand);
            for (double left = kSecondsAScreen; left > 0; left -= Engine::kFrameSeconds) {
                const std::optional<TouchEvent> touch = finger.next();
                milliseconds += busyMilliseconds([&] { tour.update(touch); });
            }
        }
    }
    const double simulated = kSecondsAScreen * 1e3 * static_cast<double>(everyPlay().size());
    report(state, "share_of_real_time", milliseconds / simulated, 1.0 / 200);
}

/// Goes round all the screens, played or not, once an hour for a day.
void memoryOverADay(benchmark::State& state) {
    constexpr int kSettledHour = 3;
    constexpr double kLongStep = 0.25;
    SdlWindow window({.size = kWindow, .offscreen = true});
    PlainFrame(window.sdlRenderer()).draw();
    finish(window.sdlRenderer());
    const double empty = residentMegabytes();
    Tour tour(window.renderer(), everySaved());
    std::vector<double> peaks;
    while (state.KeepRunning()) {
        double& peak = peaks.emplace_back();
        for (const Play& play : everyPlay()) {
            tour.dress(play.outfit);
            tour.visit(play.screen);
            Finger finger(play.hand);
            tour.wait(3600.0 / static_cast<double>(everyPlay().size()), &finger, kLongStep);
            tour.frame();
            finish(window.sdlRenderer());
            peak = std::max(peak, residentMegabytes() - empty);
        }
    }
    report(state, "peak_mb", std::ranges::max(peaks), 120);
    report(state, "growth_mb", peaks.back() - peaks.at(kSettledHour), 8);
}

[[maybe_unused]] const bool registered = [] {
    // Every screen is built in three passes: before the day's round, after it, and after the whole frames.
    benchmark::RegisterBenchmark("building/first", buildEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("memoryOverADay", memoryOverADay)->Iterations(24)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("withoutDrawing", withoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("building/second", buildEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);
    for (const Play& play : everyPlay()) {
        benchmark::RegisterBenchmark(("ownWork/" + play.name).c_str(), ownWork, play)
            ->Iterations(play.hand.empty() ? kIdleFrames : kPlayedFrames);
    }
    for (const Play& play : everyPlay()) {
        benchmark::RegisterBenchmark(("wholeFrame/" + play.name).c_str(), wholeFrame, play)
            ->Iterations(play.hand.empty() ? kIdleFramesDrawn : kPlayedFramesDrawn);
    }
    benchmark::RegisterBenchmark("building/last", slowestBuild)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
