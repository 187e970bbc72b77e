#pragma once

#include "game/promo/apps/PromoView.h"

namespace game {

/// The three apps that pop out of the title screen's more-games button: a new one and two popular ones.
class AddMoreView final : public PromoView {
public:
    AddMoreView();

    void onRun() override;
    /// Shows the view, which is hidden until then, and plays its entrance.
    void play_anim();
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// As much of a name as fits under an icon, cut between two characters.
    static std::string_view shortName(std::string_view name);

private:
    std::vector<Node*> slots() const override { return ui("root").children(); }
    void addIcon() override;
    void onIconMissing(Node& slot, const APP_TYPE& /*app*/) override { showSlot(slot); }
    void onIconPlaced(Node& slot, const APP_TYPE& app, Sprite& icon, bool firstTry) override;
    void setCaption(const Node& slot, std::string_view text);
    void wobble();
};

}  // namespace game
