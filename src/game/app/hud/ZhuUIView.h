#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's main bar: the buttons that lead round the town, or else the one that leaves a place.
class ZhuUIView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows the usual buttons, with that of the current screen marked.
    void addTool1();
    /// Shows the leave button, and at the stage show the camera.
    void addTool2();
    /// Marks a button with a turning glow. It takes no taps until the mark is cleared.
    void addClickEffect(Node& button);
    /// Takes the mark off every button.
    void clearClickEffect();
    /// Has the badge on the achievements blink while a reward is waiting.
    void addChengJiuAction();

private:
    void showGroup(bool usual);
    std::vector<Node*> buttons() const;
};

}  // namespace game
