#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The flower shop, which sells all that the garden uses up.
class HuaDianView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Writes the prices.
    void addJiaGe();
    /// Ticks what the player owns.
    void addGouMai();
    /// Shows that page of goods.
    void addWuPin(int page);

private:
    void update(float seconds) override;
    std::vector<Node*> goods() const;
};

}  // namespace game
