#include "bench/Comparison.h"
#include "bench/Tour.h"
#include "game/app/layers/MainLayer.h"
#include "game/areas/work/spa/SpaView.h"
#include "game/areas/work/spa/Treatments.h"
#include "platform/sdl/SdlWindow.h"

using namespace engine;
using namespace platform;
using bench::kWindow;

namespace {

/// The painting is shown, and so uploaded, at every third move.
constexpr int kMovesARound = 3;
constexpr int kRounds = 100;
constexpr double kLimit = 1.25;

/// The real spa, with the mask's tool going briskly round the girl's face.
class Spa {
public:
    Spa() { tour_.visit({"spa", game::SCENE_SPA}); }

    Sprite& mask() const { return view().ui<Sprite>("mianmo"); }

    /// One move of the tool, if one is given, and the frame that shows it.
    void frame(void (*work)(const game::spa::Stroke&)) {
        if (work) {
            angle_ += 0.4f;
            const Vec2 place = Vec2{0.5f, 0.5f} + Vec2{std::cos(angle_), std::sin(angle_)} * 0.33f;
            work({*view().getUINode(), mask(), 0, mask().toWorld(mask().size().at(place))});
        }
        // No time passes, so that both ways draw the same scene.
        tour_.frame({}, 0);
        bench::finish(window_.sdlRenderer());
    }

private:
    static game::SpaView& view() { return dynamic_cast<game::SpaView&>(*game::MainLayer::getInstance().getUINode()); }

    SdlWindow window_{{.size = kWindow, .offscreen = true}};
    bench::Tour tour_{window_.renderer()};
    float angle_ = 0;
};

/// Frames of the spa in which the tool works on the mask, against frames in which nothing does.
void faceMask(benchmark::State& state, void (*work)(const game::spa::Stroke&)) {
    Spa spa;
    const TextureRef bare = spa.mask().texture();
    const auto round = [&spa](auto each) {
        return [&spa, each] {
            for (int move = 0; move < kMovesARound; ++move) spa.frame(each);
        };
    };
    bench::compare(state, kLimit, round(work), round(nullptr));
    if (spa.mask().texture() == bare) bench::fail(state, "the mask was never drawn on");
}

BENCHMARK_CAPTURE(faceMask, painting, game::spa::paintMask)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(faceMask, washing, game::spa::washMask)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
