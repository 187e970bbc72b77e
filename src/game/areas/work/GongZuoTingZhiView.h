#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Asks whether to give the running job up, without pay.
class GongZuoTingZhiView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;
};

}  // namespace game
