#pragma once

#include "game/areas/street/boutiques/Fitting.h"
#include "game/framework/lists/BgListView.h"

namespace game {

/// A clothing boutique: a room that scrolls, a rack of priced items, and a model who tries them on. Trying on changes
/// nothing of what the girl wears.
class BuXingJieGouMaiView : public BgListView {
public:
    /// Writes every price and mark of the rack from the catalogue.
    void addJiaGe();
    /// Opens the popup of that rack item.
    void addGouMai(Node& item);
    /// Has the model try the item on, in the colour at that position of its list. Now and then she says how she likes
    /// it.
    void addZhuangBan(std::string_view category, int item, int colour);

    bool onTouchBegan(const Touch& touch, Event& event) override;

protected:
    /// Builds the room round that model.
    void build(const BoutiquePlan& plan, BaseView& model);
    /// Puts the item on the model. A boutique with an item that needs more than its fitting overrides this.
    virtual void dress(const Fitting& fitting, int item, int colour) { tryOn(fitting, item, colour); }
    /// Does all that the fitting says.
    void tryOn(const Fitting& fitting, int item = 1, int colour = 1);
    /// The model's figure.
    Node& girl() const { return child<BaseView>("juese").ui("girl"); }

private:
    void onTap(const Touch& touch) override;
    const Fitting* fittingOf(std::string_view category) const;
    bool isHit(const Node& item, Vec2 point) const;

    Boutique plate_ = Boutique::None;
    std::span<const Fitting> fittings_;
    Weak<Node> popup_;
};

}  // namespace game
