#pragma once

#include "game/areas/street/doll/SaveFaceView.h"

namespace game {

/// The home: the girl, her furniture, her pet and the door to the garden.
class JiaView final : public SaveFaceView {
public:
    void onRun() override;
    /// Shows the chosen pet, or with none chosen the first that she owns.
    void addChongWu();
    /// Has the two speech bubbles pop up, each in its own time.
    void addDuiHua();

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void wordBubbles();
    void continueTutorials();
    bool touchesPet(const Touch& touch) const;
    Node* touchedBy(const Touch& touch);
    void moveGirlTo(Vec2 position);
    void openDressingPanel();

    /// Where the finger went down, and where it was at the move before, in the window.
    Vec2 touchStartPoint_;
    Vec2 touchLastPoint_;
};

}  // namespace game
