#pragma once

#include "engine/widgets/DrawNode.h"
#include "game/Basics.h"

namespace game {

/// Draws lines after a finger. Its points are in the box of the parent that it was given.
class DrawLineManager : public Singleton<DrawLineManager> {
public:
    /// Starts a fresh drawing inside the parent.
    void addDraw(Node& parent) { lines_ = parent.add<DrawNode>(); }
    void removeDraw();
    void onDrawBegin(Vec2 point) { previous_ = point; }
    /// Draws on from the point before, if there is a drawing.
    void onDrawMove(Vec2 point, int width, Color colour);

private:
    Vec2 previous_;
    Weak<DrawNode> lines_;
};

}  // namespace game
