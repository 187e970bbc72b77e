#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The padlock on something that a video unlocks.
class RewardVideoLockView final : public BaseView {
public:
    static constexpr std::string_view kName = "lock_rewardvideo";

    /// Adds the picture, and names the badge.
    void addLockPng();
};

/// The spinner that blocks the screen while the host shows a video.
class RewardVideoLoadingView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch&, Event&) override { return true; }
};

}  // namespace game
