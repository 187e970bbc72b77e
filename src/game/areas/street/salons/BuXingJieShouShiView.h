#pragma once

#include "game/areas/street/salons/PairCell.h"
#include "game/framework/lists/ListView.h"

namespace game {

/// The jewellery shop: a list of earrings and necklaces, and a close-up on which to try those that she owns.
class BuXingJieShouShiView final : public ListView {
public:
    void onRun() override;
    /// Builds the list of jewels.
    void addList();
    /// Draws the earrings that were last tried on.
    void addErHuan(bool effect);
    /// Draws the necklace that was last tried on.
    void addXiangLian(bool effect);

private:
    Node& drawJewel(std::string_view kind, int id);
};

/// Two jewels of the shop's list.
class BuXingJieShouShiIconView final : public PairCell {
public:
    /// Builds the cell, once it has its number.
    void addIcon();
    /// These show the pictures, the prices, the styles and what is owned.
    void addPng();
    void addJiaGe();
    void addShuXing();
    void addGouMai();
    void onClick(Vec2 location) override;
    /// The category of a slot's jewel, and its number there.
    std::string getWuPinName(const Node& slot) const;
    int getWuPinID(const Node& slot) const;

private:
    bool isNecklace(const Node& slot) const;
    std::vector<Node*> filledSlots() const;
};

}  // namespace game
