#pragma once

#include "game/areas/work/cooking/CookingView.h"
#include "game/areas/work/cooking/MealRatingView.h"
#include "game/areas/work/cooking/Menu.h"

namespace game {

/// Draws the ice-cream shop's meals, in a panel that holds both of its dishes.
class GongZuoBingJiLingPView {
public:
    /// What the customer ordered.
    static void addBingJiLingXuQiu(Node& panel) { iceCreamMenu().draw(&Course::ordered, panel); }
    /// What the player made.
    static void addBingJiLingXuanZe(Node& panel) { iceCreamMenu().draw(&Course::chosen, panel); }
};

/// The rating of an ice cream.
class GongZuoBingJiLingPingFenView final : public MealRatingView, public GongZuoBingJiLingPView {
public:
    GongZuoBingJiLingPingFenView() : MealRatingView(iceCreamMenu()) {}

    /// Shows the order and the player's meal side by side.
    void addBingJiLing() { present(); }
};

/// The ice-cream game: scoops in a cup or a swirl on a cone, with a sauce and a biscuit.
class GongZuoBingJiLingView final : public CookingView, public GongZuoBingJiLingPView {
public:
    GongZuoBingJiLingView() : CookingView(iceCreamMenu()) {}

    // Each puts the chosen option of its course on the tray.
    void addXuanZeBeiZi(const Node* source) { serve(kContainer, source); }
    void addXuanZeNaiYou(const Node* source) { serve(kCream, source); }
    void addXuanZeJiang(const Node* source) { serve(kSauce, source); }
    void addXuanZeBingGan(const Node* source) { serve(kBiscuit, source); }

private:
    enum : std::size_t { kContainer, kCream, kSauce, kBiscuit };

    BaseView& makeRating() const override { return make<GongZuoBingJiLingPingFenView>(); }
};

}  // namespace game
