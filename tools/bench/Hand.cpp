/*
 * Turns a list of strokes into touches, one queue entry a frame, and starts the list again at its
 * end. next plans a stroke only when the queue has run out, so places are looked up as the scene
 * stands at that moment.
 */
#include "bench/Hand.h"

#include "playtest/Selector.h"

#include <algorithm>
#include <cmath>

namespace bench {

using namespace engine;

namespace {

/// A child's brisk drag: some 1,400 pixels a second.
constexpr float kPixelsAFrame = 24;

}  // namespace

std::optional<TouchEvent> Finger::next() {
    if (hand_.empty()) return std::nullopt;
    // The count goes up before plan runs, which is why find subtracts one from it.
    if (frames_.empty()) plan(hand_[strokes_++ % hand_.size()]);
    const std::optional<TouchEvent> touch = frames_.front();
    frames_.pop_front();
    return touch;
}

void Finger::plan(const Stroke& stroke) {
    std::vector<Vec2> points;
    for (const Place& place : stroke.path) {
        const std::optional<Vec2> point = find(place);
        if (!point) break;
        points.push_back(*point);
    }
    // One missing place drops the whole stroke, so no touch begins without an end; the rest is
    // still queued.
    if (points.size() == stroke.path.size()) {
        frames_.push_back(TouchEvent{TouchPhase::Began, points.front()});
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            // A leg of 100 pixels takes 5 steps of 20. A leg of no length still gets one move.
            const float steps = std::max(1.f, std::ceil((points[leg] - points[leg - 1]).length() / kPixelsAFrame));
            for (float step = 1; step <= steps; ++step)
                frames_.push_back(TouchEvent{TouchPhase::Moved, mix(points[leg - 1], points[leg], step / steps)});
        }
        frames_.push_back(TouchEvent{TouchPhase::Ended, points.back()});
    }
    for (double rest = 0; rest < stroke.restSeconds; rest += Engine::kFrameSeconds) frames_.emplace_back();
    // next takes the front entry right after planning, so there must be at least one.
    if (frames_.empty()) frames_.emplace_back();
}

std::vector<std::string> Finger::neverFound() const {
    std::vector<std::string> nodes;
    for (const auto& [node, found] : found_) {
        if (!found) nodes.push_back(node);
    }
    return nodes;
}

std::optional<Vec2> Finger::find(const Place& place) {
    const Rect window = Rect::of(windowSize());
    if (place.node.empty()) return window.size().at(place.at);
    std::vector<Node*> nodes = playtest::selectAll(runningScene(), place.node);
    std::erase_if(nodes,
                  [&](const Node* node) { return !node->isShown() || !window.contains(node->worldBox().centre()); });
    found_[place.node] |= !nodes.empty();
    if (nodes.empty()) return std::nullopt;
    // The choice moves on once per pass through the hand: with 3 strokes and 2 nodes, strokes 1 to
    // 3 take the first node and 4 to 6 the second.
    const Node& node = *nodes[(strokes_ - 1) / hand_.size() % nodes.size()];
    const Rect box = node.worldBox();
    return box.origin() + box.size().at(place.at);
}

}  // namespace bench
