#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's panels that count down a sale, new stock and a timed job.
class ZhuZhuangTaiView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Gives the panels their English headings, unless the language is Chinese.
    void changeLanguage();
    /// Drops in the panels whose event has begun, and lifts away those whose event is over.
    void changeInfo();
    /// Shows the time left of the sale.
    void changeBanJiaTime();
    /// Shows the time left of the new stock.
    void changeShangXinTime();
    /// Shows the time left of the job.
    void changeGongZuoTime();

private:
    /// Brings a panel in or out, and tells whether it has just come in.
    bool present(std::string_view name, bool running, void (ZhuZhuangTaiView::*tick)());
    void showTime(std::string_view name, int seconds);

    /// The height at which the panels hang.
    float restingY_ = 0;
};

}  // namespace game
