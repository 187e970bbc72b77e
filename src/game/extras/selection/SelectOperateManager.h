#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

class SelectionFrame;

/// Keeps the one frame of selection handles that may be showing.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    /// Frames the node, to be scaled, turned, and moved inside the box with those corners.
    void addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop);
    /// Frames the node, to be scaled and turned.
    void addSelectOperateNoMove(Node& node);
    /// Takes the frame off its node, if there is one.
    void removeSelectOperate() {
        if (frame_) frame_->removeFromParent();
        clearSelectOperate();
    }
    /// Forgets the frame, and leaves it where it is.
    void clearSelectOperate() { frame_ = nullptr; }

private:
    void select(Node& node, SelectionFrame& frame);

    Weak<Node> frame_;
};

}  // namespace game
