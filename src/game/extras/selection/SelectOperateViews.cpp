/*
 * Lets the player handle a node through a frame that is the node's own child, so the code reaches
 * the node as parent(). The start of a touch records the scale and the finger's angle, and later
 * moves are measured against them. In the frame that can move its node, a touch that starts on the
 * node drags it, and other drags scale and turn it.
 */
#include "game/extras/selection/SelectOperateViews.h"

#include "game/extras/selection/SelectOperateManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kMargin = 10;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;
constexpr int kFrameTapSlop = 30;

}  // namespace

void SelectionFrame::showHandles(std::string_view file) {
    auto& handles = add<Sprite>(file);
    setAnchor({0.5f, 0.5f});
    setSize(handles.size());
    handles.setPosition(size().centre());
}

void SelectionFrame::putOn(Node& node) {
    node.addChild(*this);
    setPosition(node.size().centre());
    // A node of 200 by 100 and handles 105 wide give (200 + 10) / 105 = 2.
    setScale((std::max(node.size().width, node.size().height) + kMargin) / size().width);
}

// Whether the frame leaves by a tap or along with its node, the manager forgets it.
void SelectionFrame::onExit() { SelectOperateManager::getInstance().clearSelectOperate(); }

float SelectionFrame::getRotation(Vec2 point) const {
    const Vec2 arm = point - parent()->position();
    const float anticlockwise = std::atan2(arm.y, arm.x) / radians(1);
    // atan2 runs from -180 to 180. A point straight above the node gives 90, hence 270, and one
    // straight below gives -90, hence 90.
    return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

void SelectionFrame::onRotation(const Touch& touch) {
    parent()->setRotation(getRotation(parent()->toParent(touch.location)) - startAngle_);
}

void SelectionFrame::onScale(const Touch& touch) {
    Node& node = *parent();
    // With a first arm of (50, 20) and one of (100, 30) now, the ratios are 2 and 1.5, and the
    // larger one counts.
    const Vec2 first = node.toParent(touch.start) - node.position();
    const Vec2 now = node.toParent(touch.location) - node.position();
    // Along an axis on which the finger began and still is, 0 / 0 is not a number, and fmax passes that over.
    const float stretch = std::fmax(std::abs(now.x / first.x), std::abs(now.y / first.y));
    if (!std::isnan(stretch)) node.setScale(std::clamp(stretch * startScale_, kSmallestScale, kLargestScale));
}

bool SelectionFrame::onTouchBegan(const Touch& touch, Event&) {
    startScale_ = parent()->scaleX();
    startAngle_ = getRotation(parent()->toParent(touch.location));
    return true;
}

void SelectionFrame::onTouchMoved(const Touch& touch, Event&) {
    onScale(touch);
    onRotation(touch);
}

void SelectionFrame::onTouchEnded(const Touch& touch, Event&) {
    if (touch.isTap(kFrameTapSlop)) removeFromParent();
}

void SelectOperateView::onMove(const Touch& touch) {
    Node& node = *parent();
    const Vec2 place = node.toParent(touch.location);
    node.setPosition(place);
    const bool inside = place.x > getLeftBottom().x && place.x < getRightTop().x && place.y > getLeftBottom().y &&
                        place.y < getRightTop().y;
    // The node is hidden but not yet removed, since later moves of this touch still need parent();
    // onTouchEnded removes it. Coming back into the box does not show it again.
    if (!inside) node.setVisible(false);
}

bool SelectOperateView::onTouchBegan(const Touch& touch, Event& event) {
    pressFirstAmong(touch, {parent()});
    return SelectionFrame::onTouchBegan(touch, event);
}

void SelectOperateView::onTouchMoved(const Touch& touch, Event& event) {
    getClickNode() ? onMove(touch) : SelectionFrame::onTouchMoved(touch, event);
}

void SelectOperateView::onTouchEnded(const Touch& touch, Event& event) {
    // The frame goes with a node that is thrown away, so there is no tap left to answer.
    if (!parent()->isVisible()) return parent()->removeFromParent();
    SelectionFrame::onTouchEnded(touch, event);
}

}  // namespace game
