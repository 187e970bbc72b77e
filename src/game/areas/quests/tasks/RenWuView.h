#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The task dialog: the story, the styles that it asks for, and the ways to the shops and to the stage.
class RenWuView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Writes the story, the reward and the styles.
    void addShuXing();
    /// Ticks the styles that she wears, and lets her on stage once she wears them all.
    void addJinDu();

private:
    void goShopping();
    void close();
};

}  // namespace game
