#include "bake/Error.h"
#include "bake/drawing/Drawing.h"
#include "bake/drawing/Pixels.h"
#include "bake/drawing/Render.h"
#include "bake/kinds/Kinds.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// The clear rim of a fitted picture, which keeps its edges smooth when the game scales it.
constexpr float kRim = 1;
/// The longer side of the trial picture in which a drawing's empty edges are found.
constexpr float kTrialSide = 800;

/// The view that shows all that is painted in `box`, as large as fits, in the middle of a picture of that size.
Box fitted(const Renderer& renderer, const Box& box, int width, int height) {
    const float zoom = kTrialSide / std::max(box.width, box.height);
    const int columns = int(std::ceil(box.width * zoom)), rows = int(std::ceil(box.height * zoom));
    const Area ink = paintedArea(renderer.draw({box.x, box.y, columns / zoom, rows / zoom}, columns, rows));
    if (ink.empty()) fail("there is nothing in the box to fit");
    const float step = std::max(ink.width / (width - 2 * kRim), ink.height / (height - 2 * kRim)) / zoom;
    return {box.x + (ink.x + ink.width / 2.f) / zoom - width * step / 2,
            box.y + (ink.y + ink.height / 2.f) / zoom - height * step / 2, width * step, height * step};
}

}  // namespace

Recipe planPicture(const Rule& rule, Sources& sources) {
    if (!rule.output.ends_with(".png")) fail("a picture's name ends in .png");
    const Drawing drawing(rule, sources, {"scale", "fit"});
    const Box box = drawing.box();
    const float scale = rule.number("scale", 1);
    const bool fit = rule.options.contains("fit");
    const auto size = fit ? numbers(rule.option("fit"), 2) : std::vector{box.width * scale, box.height * scale};
    const int width = int(std::lround(size[0])), height = int(std::lround(size[1]));
    const std::string svg = drawing.svg();

    return {.outputs = {rule.output, twinOf(rule.output)},
            .ingredients = engine::format("{} {}x{} {}", svg, width, height, fit),
            .make = [=] {
                const Renderer renderer(svg, box);
                const Box view = fit ? fitted(renderer, box, width, height) : box;
                const engine::Image twin = renderer.draw(view, 2 * width, 2 * height);
                return std::vector{encodePng(halved(twin)), encodePng(twin)};
            }};
}

}  // namespace bake
