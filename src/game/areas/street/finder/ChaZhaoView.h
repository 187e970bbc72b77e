#pragma once

#include "game/framework/lists/ListView.h"

namespace game {

/// The shop finder: pick a style, and see which shops sell it.
class ChaZhaoView final : public ListView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Lists the style badges.
    void addList();
    /// Shows the plates of the shops that sell that style.
    void addMingZi(int style);

private:
    void onEnter() override { addSUIEvent(); }
    void onExit() override { removeSUIEvent(); }
    void goToShop(std::string_view shopKey);
};

/// A style badge in the shop finder.
class ChaZhaoIconView final : public ListIconView {
public:
    void onClick(Vec2 location) override;
};

}  // namespace game
