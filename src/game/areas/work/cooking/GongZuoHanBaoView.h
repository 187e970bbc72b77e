#pragma once

#include "game/areas/work/cooking/CookingView.h"
#include "game/areas/work/cooking/MealRatingView.h"
#include "game/areas/work/cooking/Menu.h"

namespace game {

/// Draws the hamburger shop's meals, in a panel that holds both of its dishes.
class GongZuoHanBaoPView {
public:
    /// What the customer ordered.
    static void addHanBaoXuQiu(Node& panel) { burgerMenu().draw(&Course::ordered, panel); }
    /// What the player made.
    static void addHanBaoXuanZe(Node& panel) { burgerMenu().draw(&Course::chosen, panel); }
};

/// The rating of a hamburger or a hot dog.
class GongZuoHanBaoPingFenView final : public MealRatingView, public GongZuoHanBaoPView {
public:
    GongZuoHanBaoPingFenView() : MealRatingView(burgerMenu()) {}

    /// Shows the order and the player's meal side by side.
    void addHanBao() { present(); }
};

/// The hamburger game: a hamburger or a hot dog, with vegetables, meat, a sauce and a drink.
class GongZuoHanBaoView final : public CookingView, public GongZuoHanBaoPView {
public:
    GongZuoHanBaoView() : CookingView(burgerMenu()) {}

    // Each puts the chosen option of its course on the tray.
    void addXuanZeHanBao(const Node* source) { serve(kBun, source); }
    void addXuanZeShuCai(const Node* source) { serve(kVegetables, source); }
    void addXuanZeRou(const Node* source) { serve(kMeat, source); }
    void addXuanZeJiang(const Node* source) { serve(kSauce, source); }
    void addXuanZeYinLiao(const Node* source) { serve(kDrink, source); }

private:
    enum : std::size_t { kBun, kVegetables, kMeat, kSauce, kDrink };

    BaseView& makeRating() const override { return make<GongZuoHanBaoPingFenView>(); }
};

}  // namespace game
