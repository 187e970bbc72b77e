/*
 * Chooses points for touches: anywhere in the window, on something in an open view, on the hinting
 * hand, or on a node with one of the given names. Candidates must be shown, with at least 2 by 2
 * of their box inside the window. What is drawn later is favoured through nearTheEnd, and touches_
 * remembers earlier choices so that atSomething leans towards names it has picked less.
 */
#include "playtest/monkey/Aim.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/scene/Layer.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "playtest/Selector.h"

#include <algorithm>

namespace playtest {

using namespace engine;

namespace {

Rect partInSight(const Node& node) { return node.worldBox().intersection(Rect::of(windowSize())); }

/// The nodes from there down that a finger could be aimed at, in drawing order.
std::vector<Node*> targetsIn(Node& root) {
    std::vector<Node*> nodes = root.subtree();
    std::erase_if(nodes, [](const Node* node) {
        if (!node->isShown()) return true;
        const Rect part = partInSight(*node);
        return part.width < 2 || part.height < 2;
    });
    return nodes;
}

/// The screens and dialogs that are shown, from the bottom up. The HUD is not among them.
std::vector<Node*> openViews() {
    std::vector<Node*> views;
    for (Node* layer : runningScene().children()) {
        if (layer == &game::XinXiLayer::getInstance() || layer == &game::EffectLayer::getInstance()) continue;
        for (Node* view : layer->children()) {
            if (view->isShown() && view->as<Layer>()) views.push_back(view);
        }
    }
    return views;
}

}  // namespace

Vec2 Aim::anywhere() { return windowSize().at({random_.between(0, 1), random_.between(0, 1)}); }

Vec2 Aim::atSomething() {
    constexpr int kCandidates = 3;
    const std::vector<Node*> views = openViews();
    // One time in twelve, and whenever no view is open, the aim goes to XinXiLayer, which
    // openViews leaves out.
    Node& view =
        views.empty() || random_.below(12) == 0 ? game::XinXiLayer::getInstance() : *views[nearTheEnd(views.size())];
    // Name by name, so that one button stands a chance among fifty cells.
    std::map<std::string, std::vector<Node*>> namesakes;
    for (Node* node : targetsIn(view)) namesakes[format("{}/{}", classOf(view), node->name())].push_back(node);
    if (namesakes.empty()) return anywhere();

    auto chosen = namesakes.end();
    for (int i = 0; i < kCandidates; ++i) {
        const auto candidate = std::next(namesakes.begin(), random_.below(std::ssize(namesakes)));
        // Of three random draws the name touched least wins, and the earlier draw wins a tie. The
        // first is taken unseen, since chosen still points past the end.
        if (i == 0 || touches_[candidate->first] < touches_[chosen->first]) chosen = candidate;
    }
    ++touches_[chosen->first];
    const Rect part = partInSight(*chosen->second[random_.below(std::ssize(chosen->second))]);
    // Stays in the middle of the visible part: if that is 100 wide, the point lies 20 to 80 from
    // its left edge.
    return part.centre() + part.size().at({random_.between(-0.3f, 0.3f), random_.between(-0.3f, 0.3f)});
}

std::optional<Vec2> Aim::atHint() {
    const Node* hand = game::EffectLayer::getInstance().find("click_head");
    if (!hand || !Rect::of(windowSize()).contains(hand->worldPosition())) return std::nullopt;
    return hand->worldPosition();
}

std::optional<Vec2> Aim::atOneOf(std::span<const std::string_view> names) {
    std::vector<Node*> nodes = targetsIn(runningScene());
    std::erase_if(nodes, [&](const Node* node) { return std::ranges::count(names, node->name()) == 0; });
    if (nodes.empty()) return std::nullopt;
    return partInSight(*nodes[nearTheEnd(nodes.size())]).centre();
}

// Half the time this gives the last index, a quarter of the time the one before, and so on. Long
// runs wrap round: with a count of 3 and 4 skipped, 4 % 3 is 1, so the index is 3 - 1 - 1 = 1. The
// count must not be 0, so callers check for an empty list first.
std::size_t Aim::nearTheEnd(std::size_t count) {
    std::size_t skipped = 0;
    while (random_.below(2) == 0) ++skipped;
    return count - 1 - skipped % count;
}

}  // namespace playtest
