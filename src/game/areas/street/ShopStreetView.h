#pragma once

#include "game/framework/lists/BgListView.h"

namespace game {

/// A street of shop fronts, with passers-by, drifting balloons and things dropped on the pavement.
class ShopStreetView : public BgListView {
public:
    /// Opens the shop of that entrance, after a moment.
    void onSeleteScene(Node& step);

protected:
    /// Adds the street's layout and brings it to life.
    void loadShopStreet(std::string_view file);
    void onTap(const Touch& touch) override;
    /// Whether the shop with that tag opens behind the black curtain.
    virtual bool drawsCurtain(int /*tag*/) const { return true; }
    /// Opens the shop whose entrance has that tag.
    virtual void enterShop(int tag) = 0;
    /// The count after one more visit. Every third brings an advertisement, and starts the count again.
    static int countVisit(int visits);
};

}  // namespace game
