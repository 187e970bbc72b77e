#pragma once

#include "game/framework/lists/ListIconView.h"

namespace game {

struct SHOUCANG_TYPE;
class ShouCangView;

/// A column of two favourites; its icon number is its place in the list, from 1.
class ShouCangIconView final : public ListIconView {
public:
    static constexpr int kSlots = 2;

    /// Builds the cell.
    void addIcon();
    /// Shows each favourite's picture, price, colour and styles, and hides a slot that has none.
    void addJiaGe();
    /// Shows the buy buttons of the slots shown that hold what can still be bought.
    void addGouMai();
    /// Strikes or buys the favourite whose button the touch is on.
    void onClick(Vec2 location) override;

private:
    std::vector<Node*> slots() const { return ui("shoucang").children(); }
    ShouCangView& list() const;
    const SHOUCANG_TYPE* entryOf(const Node& slot) const;
};

}  // namespace game
