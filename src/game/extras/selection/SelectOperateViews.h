#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// A frame of handles round its parent. A drag scales and turns the parent, and a tap takes the frame off.
class SelectionFrame : public BaseView {
public:
    /// Becomes the node's child, and spans its longer side.
    void putOn(Node& node);
    /// The clockwise angle, from 0 up to 360, of a point round the framed node. The point is in that node's parent.
    float getRotation(Vec2 point) const;
    /// Turns the node by the angle that the finger has swept.
    void onRotation(const Touch& touch);
    /// Scales the node by how much further from it the finger is than at first.
    void onScale(const Touch& touch);

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    void showHandles(std::string_view file);
    void onExit() override;

private:
    float startScale_ = 1;
    float startAngle_ = 0;
};

/// The frame that only scales and turns.
class SelectOperateNoMoveView final : public SelectionFrame {
public:
    void onRun() override { showHandles("selectflag_nomove.png"); }
};

/// The frame that also moves its node, and throws it away when it is dragged out of a box.
class SelectOperateView final : public SelectionFrame {
public:
    /// The corners of that box, in the node's parent.
    GAME_PROPERTY(Vec2, LeftBottom);
    GAME_PROPERTY(Vec2, RightTop);

    void onRun() override { showHandles("selectflag.png"); }
    /// Puts the node under the finger, and hides it for good once it leaves the box.
    void onMove(const Touch& touch);

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
