#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// The way in which a background scrolls.
enum BGLIST_DIRECTION : int { BGLIST_VERTICAL = 1, BGLIST_HORIZONTAL, BGLIST_BOTH };

/// A screen that is larger than the window, and scrolls under the finger.
class BgListView : public BaseView, public ScrollViewDelegate {
public:
    /// Puts the content into a scroll view of that size, in place of any earlier one.
    void addBgView(Size viewSize, Size contentSize, Node& content, BGLIST_DIRECTION direction);
    /// None before `addBgView`.
    ScrollView* scrollView() const { return scrollView_.get(); }

    /// These hand the touch to the scroll view. One that hardly moved ends in `onTap`.
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    /// Adds a main layout as tall as the window, which scrolls sideways between its markers "start" and "end".
    Layout& loadStreet(std::string_view file);
    virtual void onTap(const Touch&) {}

private:
    Weak<ScrollView> scrollView_;
};

}  // namespace game
