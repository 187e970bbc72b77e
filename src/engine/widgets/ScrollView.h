#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

/// Hears of a scroll view's moves.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    /// For an owner that scales the container to report through; the scroll view itself never zooms.
    virtual void scrollViewDidZoom(ScrollView&) {}
};

/// A window, of the node's size, onto a larger container that a finger drags and flings. It takes touches once told to
/// `listenForTouches`; until then its owner hands them to `onTouchBegan`, `onTouchMoved` and `onTouchEnded`.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    explicit ScrollView(Size viewSize = {}, Direction direction = Direction::Both);

    Direction direction() const { return direction_; }
    /// Whether the content can be pulled past its ends and springs back, as it can at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// The delegate must outlive the view's time in the scene.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// The node that scrolls: the content goes into it.
    Node& container() const { return *container_; }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size);

    /// Where the container's bottom left corner lies in the view.
    Vec2 contentOffset() const { return container_->position(); }
    /// The offset that shows the right and the top end. Content that is too small keeps to the left and the top.
    Vec2 minOffset() const;
    /// The offset that shows the left and the bottom end.
    Vec2 maxOffset() const;
    /// Jumps to the offset, or as near as the ends allow.
    void setContentOffset(Vec2 offset);
    /// Glides to the offset, or as near as the ends allow. A touch stops it.
    void scrollTo(Vec2 offset, float seconds);

    /// Takes a touch inside the view, unless the view or an ancestor is hidden. The newest finger leads.
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

protected:
    void onCreate() override;
    void update(float seconds) override;
    void drawTree(Canvas& canvas, const Placement& placement) override;
    /// Called whenever the offset was set.
    virtual void onScroll() {}
    bool isLedBy(const Touch& touch) const { return grip_ && grip_->finger == touch.id; }
    /// Whether the finger that leads has moved too far for a tap.
    bool isDragged() const { return grip_ && grip_->dragged; }

private:
    struct Grip {
        int finger;
        /// Where the finger last was, in the world.
        Vec2 location;
        /// The offset at the last frame, from which the speed of a fling is told.
        Vec2 lastOffset;
        bool dragged = false;
    };

    Vec2 alongAxes(Vec2 vector) const;
    Vec2 withinEnds(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void halt();
    void coast(float seconds);

    Direction direction_;
    bool bounces_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    Ref<Node> container_;
    std::optional<Grip> grip_;
    Vec2 velocity_;
};

}  // namespace engine
