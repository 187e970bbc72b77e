/*
 * Lays the cells end to end in the scrolling container and attaches those that meet the view's
 * window. `reloadData` asks the source for the count and the sizes and fills `places_`; after that
 * `onScroll` compares these rectangles with the window, and fetches or detaches cells. The touch
 * handlers remember the pressed cell by its index, and a lift without a drag becomes a tap for the
 * delegate.
 */
#include "engine/widgets/TableView.h"

#include <utility>

namespace engine {

// A list runs one way, so `Both` falls back to `Horizontal`.
TableView::TableView(TableViewDataSource& source, Size viewSize, Direction direction)
    : ScrollView(viewSize, direction == Direction::Vertical ? direction : Direction::Horizontal), source_(source) {}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    for (const auto& [index, cell] : std::exchange(inSight_, {})) cell->detach();
    places_.clear();
    float length = 0;
    for (int index = 0, count = source_.numberOfCellsInTableView(*this); index < count; ++index) {
        const auto [width, height] = source_.tableCellSizeForIndex(*this, index);
        // Going down, y runs below zero until the full length is known: heights of 100 and 50 give
        // -100 and -150, which the shift by 150 below turns into 50 and 0.
        places_.push_back(isVertical() ? Rect{0, -length - height, width, height} : Rect{length, 0, width, height});
        length += isVertical() ? height : width;
    }
    if (!isVertical()) return setContentSize({length, size().height});

    // The list hangs from the container's top edge, so that edge stays where it is.
    for (Rect& place : places_) place.y += length;
    // `contentSize()` must still be the old one here. With an offset of -100 and an old height of
    // 300 the top edge lies at 200; a new length of 150 gives y = 50, and the same top edge.
    container().setY(contentOffset().y + contentSize().height - length);
    setContentSize({size().width, length});
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = inSight_.find(index);
    return found == inSight_.end() ? nullptr : found->second.get();
}

void TableView::onScroll() {
    // The window in the container's coordinates: an offset of -300 puts its left edge at 300.
    const Rect sight{-contentOffset().x, -contentOffset().y, size().width, size().height};
    for (int index = 0; index < std::ssize(places_); ++index) {
        const Rect place = places_[index];
        TableViewCell* shown = cellAtIndex(index);
        if (shown && !place.intersects(sight)) {
            // Detached first, since erasing gives up the table's own reference to the cell.
            shown->detach();
            inSight_.erase(index);
        } else if (!shown && place.intersects(sight)) {
            TableViewCell& cell = source_.tableCellAtIndex(*this, index);
            cell.index_ = index;
            cell.setPosition(place.origin());
            cell.setSize(place.size());
            inSight_[index] = container().addChild(cell, index);
        }
    }
}

bool TableView::onTouchBegan(const Touch& touch, Event& event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    touched_.reset();
    const Vec2 point = container().toLocal(touch.location);
    for (const auto& [index, cell] : inSight_) {
        if (places_[index].contains(point)) touched_ = index;
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch, Event& event) {
    ScrollView::onTouchMoved(touch, event);
    if (isDragged()) touched_.reset();
}

void TableView::onTouchEnded(const Touch& touch, Event& event) {
    if (!isLedBy(touch)) return;
    // The finger may have travelled since its last move, so the lift counts as a move first and
    // can still turn the tap into a drag.
    onTouchMoved(touch, event);
    TableViewCell* tapped = touchedCell();
    touched_.reset();
    ScrollView::onTouchEnded(touch, event);
    if (tapped && delegate_ && isShown()) delegate_->tableCellTouched(*this, *tapped);
}

void TableView::onTouchCancelled(const Touch& touch, Event& event) {
    if (isLedBy(touch)) touched_.reset();
    ScrollView::onTouchEnded(touch, event);
}

}  // namespace engine
