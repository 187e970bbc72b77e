#pragma once

#include "game/promo/apps/PromoView.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The more-apps page: a row of new apps above a scrolling wall of popular ones.
class AppView final : public PromoView {
public:
    AppView();
    static AppView& create() { return make<AppView>(); }

    void onRun() override;
    /// Lays the page out for the popular apps once they have come, and begins to fill it once the new ones have too.
    void getHttp() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void onEnter() override;
    void onExit() override;
    ScrollView& scrollView() const;
    /// Makes room for as many rows as the popular apps need.
    void layOut();

    /// The cells of the new row.
    std::vector<Node*> slots() const override { return ui("gundong/xin").children(); }
    /// Fills the next cell of the new row.
    void addXin();
    /// Begins the wall.
    void addGengDuo() { addGengDuoCeng(0); }
    /// Begins a row of the wall.
    void addGengDuoCeng(int row);
    /// Fills the next cell of that row.
    void addGengDuoIcon();
    void onIconMissing(Node& cell, const APP_TYPE& app) override;
    void onIconPlaced(Node& cell, const APP_TYPE& app, Sprite& icon, bool firstTry) override;
    /// Whether the app that is being placed wears a badge.
    bool isBadged() const;

    void openAppAt(Vec2 point) const;
    void close();

    Weak<Node> closeNode_;
    /// The height of the wall has not been laid out yet.
    bool layoutPending_ = true;
    /// The row that is being filled, and how many of its cells are taken.
    int gengDuoRow_ = 0;
    int gengDuoCol_ = 0;
    int gengDuoRows_ = 0;
    /// The new row is done, and the wall is being filled.
    bool gengDuoPhase_ = false;
    bool scrollable_ = false;
};

}  // namespace game
