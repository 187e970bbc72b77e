/*
 * Lays the tray's pages on one row that slides sideways under a swipe. A touch tries the tools
 * first and then the background; while a click node is held the row follows the finger, and once
 * ToolView turns the touch into a drag the row returns to its page. Releasing a swipe picks the
 * page, and initPage settles the row there.
 */
#include "game/framework/trays/MoveToolView.h"

#include <cmath>

namespace game {

namespace {
/// Where the row of pages lies when that page is shown: each page is a layout wide, whatever the window.
Vec2 offsetOf(int page) { return {static_cast<float>(1 - page) * kDesignSize.width, 0}; }
}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    // Set again because ToolView::onEnter has just chosen TOOL_DROP_AT_ONCE, which would let a
    // drag begin before a swipe can.
    setDropType(TOOL_DROP_ON_LEAVING);
    setUpdates(true);
}

void MoveToolView::update(float) {
    // Every child of "tool" is a page.
    const Node& pages = ui("tool");
    for (Node* page : pages.children())
        page->setVisible(std::abs(page->position().x + pages.position().x) < kDesignSize.width);
}

void MoveToolView::initPage(bool snap) {
    Node& pages = ui("tool");
    pages.stopAllActions();
    // With three pages the row starts at -2 widths and takes 1.2 seconds to reach the current
    // page.
    if (!snap) pages.setX(offsetOf(getMaxPage()).x);
    pages.run(moveTo(snap ? 0.2f : 0.4f * static_cast<float>(getMaxPage()), offsetOf(getCurrentPage())));
    drawDots();
    // LastPage starts at 1, so a first showing of page 1 does not call decodePage.
    if (getLastPage() == getCurrentPage()) return;
    setLastPage(getCurrentPage());
    decodePage();
}

void MoveToolView::drawDots() {
    if (!getUINode()) return;
    if (!dots_) dots_ = getUINode()->add<Node>();
    dots_->removeAllChildren();
    for (int page = 1; page <= getMaxPage(); ++page) {
        auto& dot = dots_->add<Sprite>(page == getCurrentPage() ? "common/page_c.png" : "common/page_n.png");
        // Three pages give -1, 0 and 1, and two give -0.5 and 0.5, which keeps the dots centred.
        const float fromMiddle = static_cast<float>(2 * page - 1 - getMaxPage()) / 2;
        dot.setPosition(Vec2{kDesignSize.width / 2, 0} + dot.size().at({1.5f * fromMiddle, 0.5f}));
    }
}

bool MoveToolView::onTouchBegan(const Touch& touch, Event& event) {
    return ToolView::onTouchBegan(touch, event) || pressFirstOf(touch, {"bg"});
}

void MoveToolView::onTouchMoved(const Touch& touch, Event& event) {
    const bool wasSwiping = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch, event);
    if (getClickNode()) {
        // Window distance becomes layout distance: 100 at a scale of 0.5 moves the row by 200.
        const float followed = (touch.location.x - touch.start.x) / getUINode()->scaleX();
        ui("tool").setX(followed - ui(format("tool/tool{}", getCurrentPage())).position().x);
    } else if (wasSwiping) {
        initPage(true);
    }
}

void MoveToolView::onTouchEnded(const Touch& touch, Event& event) {
    ToolView::onTouchEnded(touch, event);
    if (!getClickNode()) return;
    const float swiped = touch.location.x - touch.start.x;
    const float enough = windowSize().width / 7;
    if (swiped > enough && getCurrentPage() > 1) setCurrentPage(getCurrentPage() - 1);
    if (swiped < -enough && getCurrentPage() < getMaxPage()) setCurrentPage(getCurrentPage() + 1);
    initPage(true);
}

}  // namespace game
