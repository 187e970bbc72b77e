#pragma once

#include "game/promo/apps/PromoView.h"

namespace game {

/// The "you may also like" panel of popular apps. The screen beneath it stands still while it is open.
class CaiNiXiHuanView final : public PromoView {
public:
    CaiNiXiHuanView();

    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Stops time for the node, if there is one, and for all below it.
    static void game_pause(Node* node) { setAllPaused(node, true); }
    static void game_resume(Node* node) { setAllPaused(node, false); }

private:
    static void setAllPaused(Node* node, bool paused);

    void onEnter() override;
    void onExit() override;
    std::vector<Node*> slots() const override { return ui("bg/kuang_root").children(); }
    void onIconMissing(Node& slot, const APP_TYPE& app) override;
    void onIconPlaced(Node& slot, const APP_TYPE& app, Sprite& icon, bool firstTry) override;
};

}  // namespace game
