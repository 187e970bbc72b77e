/*
 * Weighs the engine's cost for 10,000 moving sprites by drawing the same picture two ways in one
 * offscreen window. Both ways get the same paths: ThroughEngine turns them into nodes and actions,
 * while ByHand works out each position from its own clock and sends a single batch. Once the
 * timing is over, one more frame of each is read back and compared, to show that the two did the
 * same work.
 */
#include "bench/Comparison.h"
#include "bench/Stage.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

using namespace engine;
using namespace platform;
using bench::kWindow;

namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 32;
constexpr int kFrames = 300;
constexpr double kLimit = 1.10;

/// A way that a sprite goes to and fro, wholly inside the window.
struct Path {
    Vec2 from;
    Vec2 to;
    float seconds;
};

// The seed is fixed, so every run has the same paths. The points are sprite centres, kept 32 from
// the edges where half a sprite takes 16.
std::vector<Path> randomPaths() {
    Random random(1);
    const auto point = [&random] {
        return Vec2{random.between(kSide, kWindow.width - kSide), random.between(kSide, kWindow.height - kSide)};
    };
    std::vector<Path> paths(kSprites);
    for (Path& path : paths) path = {point(), point(), random.between(1, 3)};
    return paths;
}

/// Translucent out to its edges, so that the engine can neither trim it nor skip the blending.
Image picture() {
    Image image = Image::filled(kSide, kSide, kTransparent);
    const auto shade = [](int at) { return static_cast<std::uint8_t>(at * 256 / kSide); };
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column)
            image.setPixel(column, row, {shade(column), shade(row), 200, 160});
    }
    return image;
}

/// The sprites as the game would have them: nodes that run actions.
class ThroughEngine {
public:
    ThroughEngine(Renderer& renderer, const std::vector<Path>& paths)
        : engine_(stage_.ports(renderer), {.windowSize = kWindow}) {
        engine_.runScene(make<Scene>());
        const TextureRef texture = Texture::of(picture());
        for (const Path& path : paths) {
            auto& sprite = runningScene().add<Sprite>(texture);
            sprite.setPosition(path.from);
            sprite.run(forever(sequence(moveTo(path.seconds, path.to), moveTo(path.seconds, path.from))));
        }
    }

    void frame() {
        engine_.update();
        engine_.draw();
    }

private:
    bench::Stage stage_;
    // Declared after stage_, whose ports it is built from, and so destroyed before it.
    Engine engine_;
};

/// The same quads in flat arrays, of which only the positions are written anew, drawn in one call.
class ByHand {
public:
    ByHand(SDL_Renderer* renderer, const std::vector<Path>& paths)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide)),
          paths_(paths) {
        Image image = picture();
        image.premultiply();
        SDL_UpdateTexture(texture_, nullptr, image.bytes.data(), kSide * Image::kPixelBytes);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        // The colours are already multiplied by alpha, so the source is added whole;
        // SDL_BLENDMODE_BLEND would multiply them a second time and darken the sprites.
        constexpr SDL_BlendFactor kBehind = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        SDL_SetTextureBlendMode(texture_,
                                SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kBehind, SDL_BLENDOPERATION_ADD,
                                                           SDL_BLENDFACTOR_ONE, kBehind, SDL_BLENDOPERATION_ADD));
        for (int first = 0; first < kSprites * 4; first += 4) {
            for (const SDL_FPoint corner : kCorners) vertices_.push_back({{}, {255, 255, 255, 255}, corner});
            // Two triangles that share the diagonal from corner 0 to corner 2: the second sprite,
            // with first at 4, gets 4, 5, 6 and 4, 6, 7.
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    // The destructor frees the texture, so a copy would free it twice.
    ByHand(const ByHand&) = delete;
    ByHand& operator=(const ByHand&) = delete;
    ~ByHand() { SDL_DestroyTexture(texture_); }

    void frame() {
        time_ += Engine::kFrameSeconds;
        SDL_Vertex* vertex = vertices_.data();
        for (const Path& path : paths_) {
            // A round is there and back. With 2 seconds a way, time 5 is round 1.25, and its
            // fraction 0.25 gives 1 - |1 - 0.5| = 0.5, halfway out; a fraction of 0.75 gives 0.5
            // again, on the way back.
            const double rounds = time_ / (2 * path.seconds);
            const auto along = static_cast<float>(1 - std::abs(1 - 2 * (rounds - static_cast<int>(rounds))));
            const Vec2 middle = path.from + (path.to - path.from) * along;
            const float left = middle.x - kSide / 2.0f;
            // Paths count y upwards and SDL counts it downwards: a middle at y = 100 has its top
            // edge at 720 - 100 - 16 = 604.
            const float top = kWindow.height - middle.y - kSide / 2.0f;
            for (const SDL_FPoint corner : kCorners)
                (vertex++)->position = {left + corner.x * kSide, top + corner.y * kSide};
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

private:
    static constexpr SDL_FPoint kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::vector<Path> paths_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    double time_ = 0;
};

/// Rounding may move an edge by a pixel here and there.
bool lookAlike(const Image& one, const Image& other) {
    if (one.empty() || one.bytes.size() != other.bytes.size()) return false;
    std::size_t unlike = 0;
    // A byte may differ by up to 3 freely, and fewer than one in a hundred by more: under 36,864
    // of the 3,686,400 bytes in 1280 by 720 pixels.
    for (std::size_t i = 0; i < one.bytes.size(); ++i) unlike += std::abs(one.bytes[i] - other.bytes[i]) > 3;
    return unlike < one.bytes.size() / 100;
}

/// Moving sprites through the scene graph and actions, against the same quads batched by hand.
void movingSprites(benchmark::State& state) {
    // Declared first so that it outlives both ways, which draw with its renderer.
    SdlWindow window({.size = kWindow, .offscreen = true});
    const std::vector<Path> paths = randomPaths();
    ThroughEngine subject(window.renderer(), paths);
    ByHand baseline(window.sdlRenderer(), paths);
    const auto wholeFrame = [&window](auto& way) {
        return [&window, &way] {
            way.frame();
            bench::finish(window.sdlRenderer());
        };
    };
    bench::compare(state, kLimit, wholeFrame(subject), wholeFrame(baseline));

    // Each picture is read before the other way draws over it. They can match only if both ways
    // have taken equally many frames.
    subject.frame();
    const Image drawn = window.renderer().readPixels();
    baseline.frame();
    if (!lookAlike(drawn, window.renderer().readPixels())) bench::fail(state, "the two ways drew different pictures");
}

BENCHMARK(movingSprites)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
