#pragma once

#include "game/framework/lists/ListView.h"

namespace game {

/// A modal list that a button of the HUD's main bar opens, and that the button "close" of its layout sends away.
class HudListView : public ListView {
public:
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    void onEnter() override { addSUIEvent(); }
    void onExit() override { removeSUIEvent(); }
    /// Called once the list has slid away.
    virtual void onClosed() {}
};

}  // namespace game
