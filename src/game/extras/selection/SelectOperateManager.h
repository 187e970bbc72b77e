#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// Keeps the one frame of selection handles that may be showing.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    /// Takes the frame off its node, if there is one.
    void removeSelectOperate() {
        if (frame_) frame_->removeFromParent();
        clearSelectOperate();
    }
    /// Forgets the frame, and leaves it where it is.
    void clearSelectOperate() { frame_ = nullptr; }

private:
    Weak<Node> frame_;
};

}  // namespace game
