#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The first screen of a new game: three girls to choose from.
class XuanZeJueSeView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    bool hasPanel() const;
};

}  // namespace game
