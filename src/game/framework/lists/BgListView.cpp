/*
 * Holds a background in a scroll view and hands touches on to it, passing those that count as taps
 * to `onTap`. Until `addBgView` has run, `onTouchBegan` gives false.
 */
#include "game/framework/lists/BgListView.h"

namespace game {

void BgListView::addBgView(Size viewSize, Size contentSize, Node& content, BGLIST_DIRECTION direction) {
    using enum ScrollView::Direction;
    if (scrollView_) scrollView_->removeFromParent();
    scrollView_ = add<ScrollView>(viewSize, direction == BGLIST_VERTICAL     ? Vertical
                                            : direction == BGLIST_HORIZONTAL ? Horizontal
                                                                             : Both);
    // Without bouncing, the view stops at the content's edges.
    scrollView_->setBounces(false);
    scrollView_->setContentSize(contentSize);
    scrollView_->container().addChild(content);
}

Layout& BgListView::loadStreet(std::string_view file) {
    Layout& street = ReaderManager::getNodeFromStudio(file, ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT);
    // Set before the two markers are looked up through `ui`.
    setUINode(&street);
    // The markers are measured in the layout's own units, hence the scale below: 3000 apart at
    // scale 0.5 makes 1500 to scroll.
    const float length = ui("end").position().x - ui("start").position().x;
    addBgView(windowSize(), {length * street.scaleX(), windowSize().height}, street, BGLIST_HORIZONTAL);
    return street;
}

bool BgListView::onTouchBegan(const Touch& touch, Event& event) {
    return scrollView_ && scrollView_->onTouchBegan(touch, event);
}

void BgListView::onTouchMoved(const Touch& touch, Event& event) {
    if (scrollView_) scrollView_->onTouchMoved(touch, event);
}

void BgListView::onTouchEnded(const Touch& touch, Event& event) {
    if (scrollView_) scrollView_->onTouchEnded(touch, event);
    // The scroll view finishes with the touch before the tap is handled.
    if (touch.isTap()) onTap(touch);
}

}  // namespace game
