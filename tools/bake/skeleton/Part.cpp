/*
 * Turns the painted children of SVG groups into one flat list of parts, back to front. readParts
 * walks the groups in order, readPart takes the data- attributes of a child, and a still child may
 * join the part before it. linkParents runs last, since a part may name a parent that stands later
 * in the drawing, and it links by index into the finished list.
 */
#include "bake/skeleton/Part.h"

#include "bake/Error.h"
#include "bake/Text.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

// data-beats must equal its own rounded and clamped value: 2.5 rounds to 3 and 20 is clamped to
// 16, so both are refused.
constexpr int kMostBeats = 16;

bool isPainted(pugi::xml_node node) {
    static const std::set<std::string_view> kPainted = {"g",       "use",  "path",     "rect",    "circle", "svg",
                                                        "ellipse", "line", "polyline", "polygon", "text"};
    return node.type() == pugi::node_element && kPainted.contains(node.name());
}

engine::Vec2 pairOf(std::string_view text) {
    const auto both = numbers(text, 2);
    return {both[0], both[1]};
}

Part readPart(pugi::xml_node element) {
    Part part{.elements = {element}};
    Motion& motion = part.motion;
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name(), value = attribute.value();
        const auto number = [&] { return numbers(value, 1)[0]; };
        // clang-format off
        if (!name.starts_with("data-") || name == "data-parent" || name == "data-box") continue;
        else if (name == "data-pivot") part.pivot = pairOf(value);
        else if (name == "data-rotate") motion.rotate = number();
        else if (name == "data-skew") motion.skew = number();
        else if (name == "data-stretch") motion.stretch = pairOf(numbers(value).size() == 1 ? value + " " + value : value);
        else if (name == "data-drift") motion.drift = pairOf(value);
        else if (name == "data-fade") motion.fade = number();
        else if (name == "data-phase") motion.phase = number();
        else if (name != "data-beats") fail("a part cannot have {}", name);
        else if (number() == std::clamp(std::round(number()), 1.f, float(kMostBeats))) motion.beats = int(number());
        else fail("data-beats is a whole number from 1 to {}", kMostBeats);
        // clang-format on
    }
    return part;
}

std::string_view parentId(const Part& part) { return part.elements.front().attribute("data-parent").value(); }

void linkParents(std::vector<Part>& parts) {
    for (Part& part : parts) {
        const std::string_view id = parentId(part);
        if (id.empty()) continue;
        const auto named = [&](pugi::xml_node element) { return id == element.attribute("id").value(); };
        // An id on any element of a run finds the whole run, so the child is carried by the part
        // and not by that single element.
        const auto parent =
            std::ranges::find_if(parts, [&](const Part& other) { return std::ranges::any_of(other.elements, named); });
        if (parent == parts.end()) fail("data-parent=\"{}\" names no part of the group", id);
        part.parent = parent - parts.begin();
        // Earlier links left no loop, so a new one must pass through this part: the walk either
        // meets it or ends at a part without a parent.
        for (const Part* above = &*parent; above; above = above->parent ? &parts[*above->parent] : nullptr) {
            if (above == &part) fail("the part \"{}\" carries itself", id);
        }
    }
}

}  // namespace

std::vector<Part> readParts(const std::vector<pugi::xml_node>& groups) {
    std::vector<Part> parts;
    for (const pugi::xml_node group : groups) {
        if (std::ranges::none_of(group, isPainted)) fail("a skeleton is made from a group with parts in it");
        for (const pugi::xml_node element : group) {
            if (!isPainted(element)) continue;
            const Part part = readPart(element);
            // A child with only data-beats or data-phase still counts as unmoving. A run may go on
            // from one group into the next, but a change of data-parent ends it, because a part
            // has one parent.
            if (!parts.empty() && !part.motion.moves() && !parts.back().motion.moves() &&
                parentId(part) == parentId(parts.back())) {
                parts.back().elements.push_back(element);
            } else {
                parts.push_back(part);
            }
        }
    }
    linkParents(parts);
    return parts;
}

}  // namespace bake
