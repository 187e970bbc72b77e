#pragma once

#include "game/framework/lists/ListIconView.h"

namespace game {

/// A list cell that sells two items, one above the other.
class PairCell : public ListIconView {
protected:
    /// Gives the cell that size, and the layout in its middle.
    void loadCell(std::string_view file, Size size) {
        setAnchor({0.5f, 0.5f});
        setSize(size);
        loadUI(file, ALIGN_NONE, SCALE_NONE).setPosition(size.centre());
    }
    /// The slot's place in the whole list, from 1.
    int numberOf(const Node& slot) const { return slot.tag() + 2 * getIconNum() - 2; }
    /// Writes the price into the first child of the holder.
    static void showPrice(Node& holder, int price) {
        holder.children().front()->as<Label>()->setText(std::to_string(price));
    }
    /// Puts the tick of an owned item on a buy button.
    static void addTick(Node& button, Vec2 at) {
        auto& tick = button.addChild(make<Sprite>("sp_shangdian/sp_10shoushi/gouwucheduigou.png"));
        tick.setName("duigou");
        tick.setPosition(at);
    }
};

}  // namespace game
