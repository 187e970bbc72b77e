#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/framework/views/BaseView.h"

#include <vector>

namespace game {

/// The privacy policy, on a page that fills the window and scrolls.
class YinSiZhengCeKuangView final : public SUIView, private ScrollViewDelegate {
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
    /// Sets the text on "info" and, where it is longer than a few KiB, on labels like it that hang one under the other
    /// from it, each low enough to be painted sharp and soon. Gives their height, with room below the last.
    float hangText(Label& info, std::string_view text);
    /// Shows the pieces of the text that are in sight; those that leave it let go of their pictures.
    void scrollViewDidScroll(ScrollView& scroll) override;

    Weak<Node> closeBar_;
    Weak<Layer> scroll_;
    std::vector<Weak<Label>> pieces_;
};

}  // namespace game
