#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

/// The top layer: sparkles, guide hands, the thing being dragged, and the loading curtain.
class EffectLayer final : public GameLayer<EffectLayer> {
public:
    static constexpr int kDragZ = 100;
    static constexpr int kGuideZ = 101;
    /// For what covers the whole window.
    static constexpr int kCoverZ = 200;
    /// The name of the copy that follows a dragging finger.
    static constexpr std::string_view kDragName = "drop_view";

    /// Sparkles under every finger, and keeps a second finger from acting during a drag.
    bool onTouchBegan(const Touch& touch, Event& event) override;

private:
    void onEnter() override;
    void onExit() override { stopListeningForTouches(); }
};

}  // namespace game
