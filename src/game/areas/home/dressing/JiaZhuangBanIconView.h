#pragma once

#include "game/framework/lists/ListIconView.h"

namespace game {

class JiaZhuangBanView;

/// One cell of the dressing panel: two items, one above the other.
class JiaZhuangBanIconView final : public ListIconView {
public:
    static constexpr int kSlots = 2;

    /// Builds the cell, once it has its number and its panel.
    void addIcon();
    /// Fills the slots with their items' pictures and badges.
    void addPng();
    /// Ticks the items that are worn or placed.
    void showTicks();
    void onClick(Vec2 location) override;

private:
    JiaZhuangBanView& panel() const;
    std::vector<Node*> slots() const { return ui("zhuangban").children(); }
    int indexOf(const Node& slot) const { return (getIconNum() - 1) * kSlots + slot.tag() - 1; }
    void choose(Node& slot);
};

}  // namespace game
