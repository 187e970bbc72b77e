#pragma once

#include "engine/action/ActionList.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

/// Where and in what colour a node is drawn, once its ancestors have had their say.
struct Placement {
    Transform transform;
    Color color;
};

/// Makes a node. It lives to the end of the frame, and from then on for as long as a parent or a `Ref` holds it.
template <class T, class... Arguments>
T& make(Arguments&&... arguments);

/// A thing in the scene: a box that is placed, scaled and turned inside its parent's box, with children of its own.
class alignas(kCacheLine) Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// The node as that class; none when it is not one.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    // Place and looks.

    /// Where the anchor lies in the parent's box.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The point, in fractions of the size, by which the node is placed and round which it scales and turns.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The content size, before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Scales each axis so that the node covers that size. One without a size stays as it is.
    void stretchTo(Size covered);
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// The node's own opacity, from 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    Color tint() const { return {color_.r, color_.g, color_.b}; }
    void setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }
    /// Whether the children are drawn with this node's opacity and tint as well as their own.
    void setPassesColorOn(bool passes) { passesColorOn_ = passes; }

    // Spaces. The world is the window, in pixels from its bottom left corner.

    Transform toParentTransform() const {
        const Transform map = rotation_ == 0 ? Transform{scale_.x, 0, 0, scale_.y} : turnedAndScaled();
        const Vec2 origin = position_ - map.apply(size_.at(anchor_));
        return {map.a, map.b, map.c, map.d, origin.x, origin.y};
    }
    Transform toWorldTransform() const;
    /// A point of the node's own box, as seen in the world.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    /// A point of the world, as seen in the node's own box.
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// A point of the world, as seen in the parent's box.
    Vec2 toParent(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The upright rectangle around the node's box, in the parent's box.
    Rect boundingBox() const { return toParentTransform().bounds(Rect::of(size_)); }
    Rect worldBox() const { return toWorldTransform().bounds(Rect::of(size_)); }

    // The tree.

    Node* parent() const { return parent_; }
    /// The children by z-order, then by arrival. The list is a copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// The node and all below it, in drawing order.
    std::vector<Node*> subtree();
    /// The first node at that path of names ("tool/tool1"); none when there is none.
    Node* find(std::string_view path) const;
    /// The first child with that name and tag; none when there is none.
    Node* find(std::string_view name, int tag) const;
    Node* findByTag(int tag) const;
    /// The node at a path that the layout must have. Should it be missing or of another class, that is reported like a
    /// missing file, and a loose node stands in for it.
    template <class T = Node>
    T& child(std::string_view path) const {
        return required<T>(find(path), path);
    }
    /// The first child with that tag, which the layout must have; a missing one is reported and stood in for as by
    /// `child`.
    template <class T = Node>
    T& childByTag(int tag) const {
        return required<T>(findByTag(tag), "#" + std::to_string(tag));
    }
    /// The child at that place in `children()`, counted from 0, which the layout must have.
    template <class T = Node>
    T& childAt(std::size_t place) const {
        return required<T>(place < children_.size() ? children_[place].get() : nullptr, "*" + std::to_string(place));
    }
    /// The first child, which the layout must have.
    template <class T = Node>
    T& firstChild() const {
        return childAt<T>(0);
    }

    /// Adopts the child and hands it back. One that has a parent moves here with its actions.
    template <class T>
    T& addChild(T& node, int zOrder = 0) {
        adopt(node, zOrder);
        return node;
    }
    /// Makes a child: `add<Sprite>("hei.png")`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(make<T>(std::forward<Arguments>(arguments)...));
    }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Leaves the parent, and stops every action of the node and of all below it.
    void removeFromParent();
    /// Leaves the parent; the actions wait until the node is in the scene again.
    void detach();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeAllChildren();
    /// Whether the node is in the running scene.
    bool isRunning() const { return running_; }

    // Time.

    /// Runs the action beside any others, once the node is in the scene. No action is nothing to run.
    void run(Action action, int tag = ActionList::kNoTag);
    void stopAllActions();
    void stopAction(int tag);
    bool hasAction(int tag) const { return actions_.has(tag); }
    int actionCount() const { return actions_.count(); }
    const ActionList& actions() const { return actions_; }
    /// A paused node's actions and updates hold, and its scene-graph listener is not asked. Its children go on.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    /// Draws the node, if it is visible, and all below it.
    void visit(Canvas& canvas, const Placement& inherited);

protected:
    /// Called once by `make`, as soon as handles to the node can be taken: the place to build its children.
    virtual void onCreate() {}
    /// Called when the node has joined the running scene, before its children are told.
    virtual void onEnter() {}
    /// Called when the node has left the running scene, after its children were told.
    virtual void onExit() {}
    /// Called every frame while updates are on.
    virtual void update(float /*seconds*/) {}
    void setUpdates(bool updates);
    /// Draws the node's own content.
    virtual void draw(Canvas&, const Placement&) {}
    /// Draws the children behind, the node itself, and the children in front.
    virtual void drawTree(Canvas& canvas, const Placement& placement);

private:
    friend class Scheduler;
    friend class Engine;
    friend struct FetchLayout;
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class T, class... Arguments>
    friend T& make(Arguments&&...);

    static void bringToLife(std::unique_ptr<Node> node);
    template <class T>
    T& required(Node* found, std::string_view path) const {
        if (T* node = dynamic_cast<T*>(found)) return *node;
        reportMissing(path);
        return make<T>();
    }
    void reportMissing(std::string_view path) const;
    void adopt(Node& node, int zOrder);
    void link(Node& node);
    void unlink(Node& node);
    void enterScene();
    void leaveScene();
    void appendSubtree(std::vector<Node*>& nodes);
    /// The node's rotation after its scale, for a node that is turned.
    Transform turnedAndScaled() const;

    // What drawing and ticking read in every frame fills the first cache line, and the actions the second, for the
    // fetch ahead ("engine/scene/FetchAhead.h").
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    bool visible_ = true;
    bool passesColorOn_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool updates_ = false;
    bool enlisted_ = false;
    /// Whether `children_` has any, so that drawing a leaf reads nothing of the list.
    bool hasChildren_ = false;
    alignas(kCacheLine) ActionList actions_;
    // The rest.
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int tag_ = 0;
    std::string name_;
    /// The node's own share in its ownership, from which handles are made.
    std::weak_ptr<const Node> self_;
};

/// The root of everything that is shown.
class Scene final : public Node {};

template <class T, class... Arguments>
T& make(Arguments&&... arguments) {
    auto owner = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& node = *owner;
    Node::bringToLife(std::move(owner));
    return node;
}

}  // namespace engine
