#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The privacy policy, on a page that fills the window and scrolls.
class YinSiZhengCeKuangView final : public SUIView {
public:
    void onRun() override;
    /// Keeps the close bar clear of a notch.
    void addBuJu();
    /// Shows the text, or asks for it and looks again in a moment.
    void addNeiRong();

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void onEnter() override;
    void onExit() override;

    Weak<Node> closeBar_;
    Weak<Layer> scroll_;
};

}  // namespace game
