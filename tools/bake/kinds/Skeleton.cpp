/*
 * Bakes a drawing of moving parts into two JSON files and an atlas in two sizes. planSkeleton
 * settles the name, origin and duration; `make` later reads the parts, draws each one alone, packs
 * the pictures and only then writes the JSON. The four results of `make` must stay in the order of
 * the recipe's outputs.
 */
#include "bake/Error.h"
#include "bake/drawing/Drawing.h"
#include "bake/drawing/Render.h"
#include "bake/kinds/Kinds.h"
#include "bake/skeleton/SkeletonFiles.h"

namespace bake {
namespace {

/// Draws the whole drawing with every other part hidden, so that the part inherits just what it does in the still.
engine::Image drawAlone(const Drawing& drawing, const Part& part, const std::vector<Part>& parts) {
    std::set<pugi::xml_node> hidden;
    for (const Part& other : parts) {
        // Parts are told apart by address, so `part` must be an element of `parts` itself; a copy
        // would be hidden along with the others.
        if (&other != &part) hidden.insert(other.elements.begin(), other.elements.end());
    }
    const Box& box = drawing.box();
    // Rounding up gives whole pixels at exactly two per unit: a box 100.4 wide is viewed 101 wide
    // and drawn on 202 pixels.
    const Box view{box.x, box.y, std::ceil(box.width), std::ceil(box.height)};
    return Renderer(drawing.svg(hidden), box).draw(view, 2 * int(view.width), 2 * int(view.height));
}

std::vector<std::string> make(const Drawing& drawing, SkeletonFiles skeleton) {
    skeleton.parts = readParts(drawing.elements());
    std::vector<engine::Image> pictures;
    for (const Part& part : skeleton.parts) pictures.push_back(drawAlone(drawing, part, skeleton.parts));
    skeleton.atlas = Atlas::pack(pictures);
    const engine::Image& twin = skeleton.atlas.image;
    if (twin.height > engine::Image::kLargestSide) fail("the parts are too large for one atlas");
    return {skeleton.skeletonJson(), skeleton.atlasJson(), encodePng(halved(twin)), encodePng(twin)};
}

}  // namespace

Recipe planSkeleton(const Rule& rule, Sources& sources) {
    const Drawing drawing(rule, sources, {"origin"});
    const Box& box = drawing.box();
    // Unless the rule sets an origin, it is the middle of the box: x = 10 with a width of 100
    // gives 60. The duration comes from the first element and is 4 seconds if that has none.
    SkeletonFiles skeleton{
        .name = Path(rule.output).filename(),
        .corner = {box.x, box.y},
        .origin = {box.x + box.width / 2, box.y + box.height / 2},
        .seconds = numbers(drawing.elements().front().attribute("data-seconds").as_string("4"), 1)[0]};
    if (skeleton.seconds < 0.25f || skeleton.seconds > 60) fail("a loop lasts from a quarter of a second to a minute");
    if (rule.options.contains("origin")) {
        const auto origin = numbers(rule.option("origin"), 2);
        skeleton.origin = {origin[0], origin[1]};
    }

    const std::string atlas = rule.output + "_tex.png";
    return {.outputs = {rule.output + "_ske.json", rule.output + "_tex.json", atlas, twinOf(atlas)},
            .ingredients = engine::format("{} {} {} {}", drawing.svg(), skeleton.name, rule.option("origin"),
                                          decimal(skeleton.seconds)),
            .make = [=] { return make(drawing, skeleton); }};
}

}  // namespace bake
