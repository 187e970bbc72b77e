#pragma once

#include "game/framework/lists/ListIconView.h"

namespace game {

/// One pet's card in the pet shop, with its price and its buy button.
class ChongWuDianIconView final : public ListIconView {
public:
    /// Builds the card.
    void addIcon();
    /// Writes the price.
    void addJiaGe();
    /// Ticks the button if the pet is owned.
    void addGouMai();

    void onClick(Vec2 location) override;
};

}  // namespace game
