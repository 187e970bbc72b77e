#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The consent dialog: nothing else is shown until a parent has agreed to the privacy policy.
class YinSiView final : public BaseView {
public:
    /// Whether consent was given, in this run or an earlier one.
    static bool isAgreed();

    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;

private:
    void agree();

    /// Touches count once the panel has popped open.
    bool ready_ = false;
};

}  // namespace game
