#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// A dialogue: numbered speech bubbles that slide through, one for each touch.
class DuiHuaView final : public BaseView {
public:
    /// The number of the bubble that was brought in last.
    GAME_PROPERTY(int, DuiHuaIndex);

    /// Takes over a layout whose group "duihua" holds the bubbles, tagged with their numbers.
    explicit DuiHuaView(Node& layout) { setUINode(&layout); }

    void onRun() override;
    /// Slides that bubble in from the left. Without such a bubble the dialogue is over.
    void addDuiHua(int number);
    /// Slides that bubble out to the right, and then the next one in.
    void removeDuiHua(int number);
    bool onTouchBegan(const Touch& touch, Event& event) override;

private:
    Node* findBubble(int number) const;
};

}  // namespace game
