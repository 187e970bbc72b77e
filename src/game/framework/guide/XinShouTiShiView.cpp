#include "game/framework/guide/XinShouTiShiView.h"

#include "game/framework/guide/HeadManager.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace game {

namespace {

constexpr int kBubbles = 5;
constexpr float kAppearSeconds = 0.25f;
/// How far a bubble keeps from the edges of the window.
constexpr float kWindowMargin = 12;
/// The tail leaves its bubble at least this far from the bubble's corners.
constexpr float kTailInset = 44;
/// The middle of the bubble's rim, as drawn: a rounded box inside the bubble's own.
constexpr float kRimLeft = 9, kRimRight = 9, kRimBottom = 12, kRimTop = 9, kRimRadius = 41;
/// How much of the tail, as drawn, lies behind the bubble when it leaves the rim.
constexpr float kTailBehind = 32;

/// Along one axis, with the target at 0: changes sides where the other has more room, then stays within the limits.
float fitted(float wanted, float lowest, float highest) {
    const auto nearest = [&](float place) { return std::max(lowest, std::min(place, highest)); };
    const auto push = [&](float place) { return std::abs(nearest(place) - place); };
    return nearest(push(-wanted) < push(wanted) ? -wanted : wanted);
}

void keepInWindow(Node& bubble) {
    const Rect window = bubble.parent()->toWorldTransform().inverse().bounds(safeArea());
    const Rect room{window.x + kWindowMargin, window.y + kWindowMargin, window.width - 2 * kWindowMargin,
                    window.height - 2 * kWindowMargin};
    const Vec2 half = bubble.size().centre();
    bubble.setX(fitted(bubble.position().x, room.x + half.x, room.right() - half.x));
    bubble.setY(fitted(bubble.position().y, room.y + half.y, room.top() - half.y));
}

/// Where a way out from a point inside the bubble crosses the middle of its rim.
Vec2 rimCrossing(Size size, Vec2 from, Vec2 way) {
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    const float left = kRimLeft, right = size.width - kRimRight, bottom = kRimBottom, top = size.height - kRimTop;
    const float alongX = way.x > 0 ? (right - from.x) / way.x : way.x < 0 ? (left - from.x) / way.x : kNowhere;
    const float alongY = way.y > 0 ? (top - from.y) / way.y : way.y < 0 ? (bottom - from.y) / way.y : kNowhere;
    const Vec2 straight = from + way * std::min(alongX, alongY);
    // Near a corner the rim bends inwards: meet its circle instead.
    const Vec2 centre{std::clamp(straight.x, left + kRimRadius, right - kRimRadius),
                      std::clamp(straight.y, bottom + kRimRadius, top - kRimRadius)};
    if (centre.x == straight.x || centre.y == straight.y) return straight;
    const Vec2 off = from - centre;
    const float half = off.x * way.x + off.y * way.y;
    const float beyond = off.x * off.x + off.y * off.y - kRimRadius * kRimRadius;
    return from + way * (-half + std::sqrt(std::max(0.0f, half * half - beyond)));
}

/// Turns the tail to the target. It leaves the rim through a white mouth, so that the bubble opens into it.
void aimTail(Node& bubble) {
    const Size size = bubble.size();
    const Vec2 target = size.centre() - bubble.position();
    const Vec2 from{std::clamp(target.x, kTailInset, size.width - kTailInset),
                    std::clamp(target.y, kTailInset, size.height - kTailInset)};
    const float distance = (target - from).length();
    const Vec2 way = distance > 0 ? (target - from) * (1 / distance) : Vec2{0, 1};
    const Vec2 exit = rimCrossing(size, from, way);
    const float turn = std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>;
    for (const auto& [name, place] : {std::pair{"tail", exit - way * kTailBehind}, {"mouth", exit}}) {
        Node& part = bubble.child(name);
        part.setPosition(place);
        part.setRotation(turn);
    }
}

}  // namespace

void XinShouTiShiView::onRun() {
    const Layout& layout = loadUI("sp_csb/xinshou_tishi.csb", ALIGN_NONE, SCALE_FIT);
    for (int kind = 1; kind <= kBubbles; ++kind) ui(format("duihua{}", kind)).setVisible(false);
    for (Node* ring : layout.children()) {
        if (ring->name() != "bg") continue;
        ring->setOpacity(0);
        ring->run(fadeTo(kAppearSeconds, 255));
    }
}

void XinShouTiShiView::addTiShi(std::string_view key, int kind) {
    if (kind == 0) return;
    Node& bubble = ui(format("duihua{}", kind));
    keepInWindow(bubble);
    aimTail(bubble);
    bubble.child<Label>("info").setText(LanguageManager::getInstance().getInfo(key));
    bubble.setScale(0);
    bubble.setVisible(true);
    bubble.run(sequence(delay(kAppearSeconds), easeBackOut(scaleTo(kAppearSeconds, 1))));
}

void XinShouTiShiView::follow(const Node& target) {
    target_ = target;
    setPosition(toParent(target.worldPosition()));
    setUpdates(true);
}

void XinShouTiShiView::update(float) {
    if (!target_) return setUpdates(false);
    const Vec2 moved = toParent(target_->worldPosition()) - position();
    if (moved.length() < 1) return;
    setPosition(position() + moved);
    HeadManager::getInstance().moveClickHead(moved);
}

}  // namespace game
