#pragma once

#include "engine/widgets/TableView.h"
#include "game/framework/lists/ListIconView.h"
#include "game/framework/views/DropView.h"

namespace game {

/// The way in which a list runs.
enum LIST_DIRECTION : int { LIST_VERTICAL = 1, LIST_HORIZONTAL };

/// A panel with a scrolling list of ready-made cells in the region "quyu" of its layout.
class ListView : public DropView, public TableViewDelegate, public TableViewDataSource {
public:
    using Cells = std::vector<Ref<ListIconView>>;

    /// Whether a cell can be dragged out of the list.
    GAME_PROPERTY(bool, IsDroped);
    /// Whether a touch beside the list slides the panel out.
    GAME_PROPERTY(bool, IsClickClose);

    /// Builds the list afresh from those cells.
    void addIconView(Cells cells, LIST_DIRECTION direction);
    const Cells& cells() const { return cells_; }
    /// Reloads the list, and stays where the player has scrolled to.
    void changeList();
    /// Jumps to the end of the list and glides back to its start.
    void playEndSlideStart();
    /// Glides from the least offset to the greatest.
    void playStartSlideEnd() { playStartSlideNum(1); }
    /// Glides from the least offset by that fraction of the list's length.
    void playStartSlideNum(float fraction);
    Vec2 getListMinContentOffset() const { return table_ ? table_->minOffset() : Vec2{}; }
    /// Slides the whole panel in or out, by the size of its "bg".
    void setListVisible(bool visible);

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    virtual void onListDropBegan(const Touch& touch);
    virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
    virtual void onListDropEnded(const Touch& touch);

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(cells_.size()); }
    Size tableCellSizeForIndex(TableView& table, int index) override;
    TableViewCell& tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

protected:
    /// Listens after the popups and before every other view.
    void onEnter() override;
    void onExit() override { stopListeningForTouches(); }

    /// Where the touch began; once it has ended without a drag, where it ended.
    Vec2 touchPoint() const { return touchPoint_; }

private:
    bool isVertical() const { return direction_ == LIST_VERTICAL; }
    ListIconView* cellAt(int index) const;
    bool pullsCellOut(const Touch& touch) const;
    void markChosen(const ListIconView& chosen);
    void glide(Vec2 from, Vec2 to);

    Cells cells_;
    Weak<TableView> table_;
    LIST_DIRECTION direction_ = LIST_HORIZONTAL;
    Vec2 touchPoint_;
    Weak<ListIconView> touchedCell_;
    bool hasSlidIn_ = false;
};

}  // namespace game
