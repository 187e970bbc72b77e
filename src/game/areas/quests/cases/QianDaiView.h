#pragma once

#include "game/app/host/RewardVideoManager.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// Offers the coins of a money bag for watching a video.
class QianDaiView final : public SUIView, public CoinRequester {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
    void addJinBi() override;
};

}  // namespace game
