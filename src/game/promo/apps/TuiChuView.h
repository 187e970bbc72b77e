#pragma once

#include "game/promo/apps/PromoView.h"

namespace game {

/// The exit dialog, which the back key opens: three other apps, and a button that quits.
class TuiChuView final : public PromoView {
public:
    TuiChuView();

    void onRun() override;
    void getHttp() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void onEnter() override;
    void onExit() override;
    std::vector<Node*> slots() const override { return ui("gengduo").children(); }
    void onIconPlaced(Node& slot, const APP_TYPE& app, Sprite& icon, bool firstTry) override;
};

}  // namespace game
