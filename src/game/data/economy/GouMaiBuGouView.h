#pragma once

#include "game/app/host/RewardVideoManager.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// Says that the coins are not enough, and offers some for watching a video.
class GouMaiBuGouView final : public SUIView, public CoinRequester {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;
    /// Pays for the video. Its button goes, so that a dialog pays only once.
    void addJinBi() override;
};

}  // namespace game
