/*
 * Shows ready-made cells in a scrolling table and sorts a touch into a scroll, a tap or a drag out
 * of the list. Reloading, gliding and sliding the panel do nothing until addIconView has made a
 * table. The table gets the touch until pullsCellOut finds that the finger leaves across the list;
 * from then on the drop node sends the moves and the end to the drop methods. A tap arrives in
 * tableCellTouched, which asks the locks before it marks and clicks the cell.
 */
#include "game/framework/lists/ListView.h"

#include "game/app/host/RewardVideoManager.h"
#include "game/extras/collection/CollectionManager.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float kSlideSeconds = 0.5f;
/// A cell that is smaller than this along the list gets some room, so that a finger can tell it from its neighbours.
constexpr float kComfortableLength = 100;
constexpr float kSmallRowPadding = 20;

/// A cell whose picture has been made transparent is an empty place in the list.
bool isBlank(const ListIconView& cell) {
    // A cell without a child named "icon", such as one of two halves, does not count as blank.
    const Node* icon = cell.find("icon");
    return icon && icon->opacity() == 0;
}

}  // namespace

void ListView::onEnter() {
    constexpr int kListPriority = -1;
    listenForTouches(kListPriority);
}

void ListView::addIconView(Cells cells, LIST_DIRECTION direction) {
    if (table_) table_->removeFromParent();
    cells_ = std::move(cells);
    direction_ = direction;

    Node& region = ui("quyu");
    table_ = region.add<TableView>(*this, region.size(),
                                   isVertical() ? TableView::Direction::Vertical : TableView::Direction::Horizontal);
    table_->setDelegate(this);
    // The cells stand in the layout's own units, whatever the region's scale: the region is drawn at the window's
    // scale and the table at the layout's, so a layout sizes its region and its cells as they are to show.
    const Node& layout = *getUINode();
    region.setScale(1 / layout.scaleX(), 1 / layout.scaleY());
    table_->setScale(layout.scaleX(), layout.scaleY());
    table_->reloadData();
}

void ListView::changeList() {
    if (table_) table_->reloadData();
}

void ListView::playEndSlideStart() {
    changeList();
    if (!table_) return;
    // The slide passes every cell within a moment: its frames should not each stop to decode the pictures that come.
    for (const Ref<ListIconView>& cell : cells()) preparePictures(*cell);
    // The start of the list is the least offset when it runs vertically but the greatest when it
    // runs horizontally, so the two glide in opposite directions.
    const Vec2 least = table_->minOffset();
    const Vec2 greatest = table_->maxOffset();
    isVertical() ? glide(greatest, least) : glide(least, greatest);
}

void ListView::playStartSlideNum(float fraction) {
    changeList();
    if (!table_) return;
    // In a list 1200 long, a fraction of 0.25 glides 300 onward from the least offset.
    const Vec2 way = table_->contentSize().at(isVertical() ? Vec2{0, fraction} : Vec2{fraction, 0});
    glide(table_->minOffset(), table_->minOffset() + way);
}

void ListView::glide(Vec2 from, Vec2 to) {
    table_->setContentOffset(from);
    table_->scrollTo(to, kSlideSeconds);
}

void ListView::setListVisible(bool visible) {
    if (!table_ || !getUINode()) return;
    Node& layout = *getUINode();
    // A vertical list leaves to the right and a horizontal one downward. A "bg" 300 wide in a
    // layout scaled by 2 gives a way of 600.
    const Vec2 away = ui("bg").size().at(isVertical() ? Vec2{layout.scaleX(), 0} : Vec2{0, -layout.scaleY()});
    clearEvent(true);
    // A slide still under way is dropped, so that a slide in and a slide out never pull at the
    // panel together.
    layout.stopAllActions();
    stopAllActions();
    if (!visible) return run(sequence(delay(0.1f), moveTo(kSlideSeconds, away), hide()));

    setVisible(true);
    // Only the first showing places the panel outside. Later ones start from where it is, so one
    // that interrupts a slide out turns back from there.
    if (!std::exchange(hasSlidIn_, true)) setPosition(away);
    run(sequence(moveTo(kSlideSeconds, {}), call([this] { clearEvent(false); })));
}

ListIconView* ListView::cellAt(int index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index].get() : nullptr;
}

Size ListView::tableCellSizeForIndex(TableView& table, int index) {
    const ListIconView* cell = cellAt(index);
    if (!cell) return {};
    const auto [width, height] = cell->size();
    // In a vertical list a cell 90 high gets a row of 110, while one of 100 keeps its height. In a
    // horizontal list a cell 60 wide gets 100.
    if (isVertical()) return {table.size().width, height < kComfortableLength ? height + kSmallRowPadding : height};
    return {std::max(width, kComfortableLength), table.size().height};
}

TableViewCell& ListView::tableCellAtIndex(TableView& table, int index) {
    // There is one view for each index, so a second holder would have to take the cell away from
    // the first.
    if (TableViewCell* existing = table.cellAtIndex(index)) return *existing;
    auto& holder = make<TableViewCell>();
    if (ListIconView* cell = cellAt(index))
        holder.addChild(*cell).setPosition(tableCellSizeForIndex(table, index).centre());
    return holder;
}

void ListView::tableCellTouched(TableView&, TableViewCell& holder) {
    ListIconView* cell = cellAt(holder.index());
    if (!cell || isBlank(*cell)) return;
    RewardVideoManager& locks = RewardVideoManager::getInstance();
    // A locked cell passes the tap to its lock and is neither marked nor clicked.
    if (locks.getIconIsLock(*cell)) return locks.onClickIconLock(*cell);
    markChosen(*cell);
    CollectionManager::getInstance().openCollect();
    cell->onClick(touchPoint_);
}

void ListView::markChosen(const ListIconView& chosen) {
    // The loop runs over a copy, which keeps the cells alive and the iteration valid even if an
    // override of onClickEffect rebuilds the list.
    for (const Ref<ListIconView>& cell : Cells(cells_)) cell->onClickEffect(cell.get() == &chosen);
}

bool ListView::onTouchBegan(const Touch& touch, Event& event) {
    if (!table_ || !table_->onTouchBegan(touch, event)) {
        if (getIsClickClose()) setListVisible(false);
        return false;
    }
    touchPoint_ = touch.location;
    // This stays null when the touch meets no cell, and then nothing can be pulled out.
    touchedCell_ = table_->touchedCell() ? cellAt(table_->touchedCell()->index()) : nullptr;
    return true;
}

void ListView::onTouchMoved(const Touch& touch, Event& event) {
    if (getDropNode()) return onListDropMoved(touch);
    if (!table_) return;
    if (!pullsCellOut(touch)) return table_->onTouchMoved(touch, event);
    // The table forgets the cell before it is told that the touch has ended, so that the start of
    // a drag does not also count as a tap.
    table_->clearTouchedCell();
    table_->onTouchEnded(touch, event);
    onListDropBegan(touch);
}

void ListView::onTouchEnded(const Touch& touch, Event& event) {
    // The drag returns before touchedCell_ is cleared, because onListDropEnded still needs it.
    if (getDropNode()) return onListDropEnded(touch);
    touchedCell_ = nullptr;
    touchPoint_ = touch.location;
    if (table_) table_->onTouchEnded(touch, event);
}

bool ListView::pullsCellOut(const Touch& touch) const {
    if (!getIsDroped() || !touchedCell_ || isBlank(*touchedCell_) || touchedCell_->getIconNum() < 0) return false;
    const Vec2 moved = touch.location - touchPoint_;
    const float scale = getUINode() ? getUINode()->scaleX() : 1;
    // Only movement across the list counts, so a finger running along it goes on scrolling. At a
    // layout scale of 2 it must travel twice kPullOutDistance.
    return std::abs(isVertical() ? moved.x : moved.y) > kPullOutDistance * scale &&
           !RewardVideoManager::getInstance().getIconIsLock(*touchedCell_);
}

void ListView::onListDropBegan(const Touch& touch) {
    if (!touchedCell_) return;
    setDropNode(touchedCell_.get());
    onDropBegin(touch, touchedCell_->find("icon_bg") ? touchedCell_->getFileName() : "");
}

void ListView::onListDropEnded(const Touch& touch) {
    // The reference is weak, so a cell that has gone during the drag is skipped, while the drop
    // itself is still brought to its end.
    if (ListIconView* cell = touchedCell_.get()) {
        markChosen(*cell);
        cell->onClick(touchPoint_);
    }
    if (getDropingView()) getDropingView()->setVisible(false);
    onDropEnd(touch);
}

}  // namespace game
