#pragma once

#include "game/app/layers/GameLayer.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// Holds the dialogs.
class UiLayer final : public GameLayer<UiLayer, BaseView> {
public:
    /// Slides a dialog in from above.
    void addSUI(BaseView& dialog);
    /// Slides a dialog away, deaf to touches, then calls `done` and removes it.
    void removeSUI(BaseView& dialog, std::function<void()> done = {});
};

}  // namespace game
