#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

class TableView;

/// One row or column of a table, which gives it its place and its size.
class TableViewCell : public Node {
public:
    TableViewCell() { setPassesColorOn(true); }

    int index() const { return index_; }

private:
    friend class TableView;

    int index_ = 0;
};

/// Tells a table what it holds.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    /// Asked each time that the index comes into sight.
    virtual TableViewCell& tableCellAtIndex(TableView& table, int index) = 0;
};

/// Hears of taps on a table's cells.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
};

/// A scrolling list, from left to right or from the top down, that holds only the cells in sight. The others are
/// detached and not removed, so what they show goes on with its actions when it comes back.
class TableView final : public ScrollView {
public:
    /// The table is empty until `reloadData`. The source must outlive the table's time in the scene.
    TableView(TableViewDataSource& source, Size viewSize, Direction direction);

    void setDelegate(TableViewDelegate* delegate);
    /// Asks the source for everything afresh, and stays as far from the start of the list as it was.
    void reloadData();
    /// The cell of that index; none while it is out of sight.
    TableViewCell* cellAtIndex(int index) const;
    /// The cell on which the finger went down; none once the finger has dragged or lifted.
    TableViewCell* touchedCell() const { return touched_ ? cellAtIndex(*touched_) : nullptr; }
    /// Keeps the current touch from ending as a tap.
    void clearTouchedCell() { touched_.reset(); }

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
    void onTouchCancelled(const Touch& touch, Event& event) override;

private:
    void onScroll() override;
    bool isVertical() const { return direction() == Direction::Vertical; }

    TableViewDataSource& source_;
    TableViewDelegate* delegate_ = nullptr;
    /// Where each cell lies in the container.
    std::vector<Rect> places_;
    std::map<int, Ref<TableViewCell>> inSight_;
    std::optional<int> touched_;
};

}  // namespace engine
