#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// Where on its target a guide points.
enum HEADPOSITION : int {
    HEAD_ANCHOR = 1,
    HEAD_BOTTOM_LEFT = 4,
    HEAD_RIGHT = 6,
    HEAD_CENTER = 8,
    HEAD_TOP = 9,
};

/// Draws the hands and rings that show where to tap and what to drag. They live on the effect layer, by name.
class HeadManager : public Singleton<HeadManager> {
public:
    /// A hand taps on the target, in place of every earlier tapping hand, moving hand and guide.
    void addClickHead(const Node& target, HEADPOSITION position);
    void removeClickHead();
    /// Moves the tapping hand that far, if there is one.
    void moveClickHead(Vec2 by);

    /// A hand slides from one point of the world to another, again and again.
    void addMoveHead(Vec2 start, Vec2 end);
    void addMoveHead(const Node& start, Vec2 end) { addMoveHead(start.worldPosition(), end); }
    void addMoveHead(const Node& start, const Node& end) { addMoveHead(start, end.worldPosition()); }
    /// A hand walks the path again and again, in place of every earlier moving hand.
    void addMoveHead(const std::vector<Vec2>& path);
    void removeMoveHead();
    void setMoveHeadVisible(bool visible);

    /// A hand circles the target.
    void addCircleHead(const Node& target);
    void removeCircleHead();

    /// A guide: a hand that keeps sliding on to the target.
    void addGuideHead(const Node& target, HEADPOSITION position);
    /// A guide: a ring that turns over the target.
    void addXuanZhuanGuideHead(const Node& target);
    /// A guide: a ring of sparkles round the target.
    void addParticleGuideHead(const Node& target, float scale);
    /// Removes every guide.
    void removeGuideHead();
    /// Removes the first guide that has the target's tag.
    void removeGuideHead(const Node& target);
};

}  // namespace game
