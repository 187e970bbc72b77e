#include "game/framework/guide/XinShouTiShiView.h"

#include "game/framework/guide/HeadManager.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr int kBubbles = 6;
constexpr float kAppearSeconds = 0.25f;
/// How far inside its bubble the tail is rooted.
constexpr float kTailInset = 44;

/// Along one axis, with the target at 0: changes sides where the other has more room, then stays within the limits.
float fitted(float wanted, float lowest, float highest) {
    const auto nearest = [&](float place) { return std::max(lowest, std::min(place, highest)); };
    const auto push = [&](float place) { return std::abs(nearest(place) - place); };
    return nearest(push(-wanted) < push(wanted) ? -wanted : wanted);
}

void keepInWindow(Node& bubble) {
    const Rect room = bubble.parent()->toWorldTransform().inverse().bounds(safeArea());
    const Vec2 half = bubble.size().centre();
    bubble.setX(fitted(bubble.position().x, room.x + half.x, room.right() - half.x));
    bubble.setY(fitted(bubble.position().y, room.y + half.y, room.top() - half.y));
}

void aimTail(Node& bubble) {
    const Size size = bubble.size();
    const Vec2 target = size.centre() - bubble.position();
    const Vec2 root{std::clamp(target.x, kTailInset, size.width - kTailInset),
                    std::clamp(target.y, kTailInset, size.height - kTailInset)};
    Node& tail = bubble.child("tail");
    tail.setPosition(root);
    tail.setRotation(std::atan2(target.x - root.x, target.y - root.y) * 180 / std::numbers::pi_v<float>);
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
