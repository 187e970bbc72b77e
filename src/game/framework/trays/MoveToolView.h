#pragma once

#include "game/framework/trays/ToolView.h"

namespace game {

/// A tray of several pages, "tool1", "tool2" and so on, a layout apart. A sideways swipe turns them.
class MoveToolView : public ToolView {
public:
    MoveToolView() { setDropType(TOOL_DROP_ON_LEAVING); }

    GAME_PROPERTY(int, MaxPage);
    /// The page that is shown, counted from 1.
    GAME_PROPERTY(int, CurrentPage, 1);
    /// The page for which `decodePage` last ran.
    GAME_PROPERTY(int, LastPage, 1);

    /// Moves to the current page and redraws the page dots: with a `snap`, or by letting every page pass once.
    void initPage(bool snap);
    /// The page has changed.
    virtual void decodePage() {}

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    void onEnter() override;
    /// Shows only the pages that stand, at least in part, where a page is shown: a window wider than the layout would
    /// show the neighbours of the page beside it, and let their tools be picked up.
    void update(float seconds) override;

private:
    void drawDots();

    Weak<Node> dots_;
};

}  // namespace game
