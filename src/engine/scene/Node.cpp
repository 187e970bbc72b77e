/*
 * Keeps a tree in which parents hold their children by handle and children point back with a bare
 * pointer. Changes to the tree go through link and unlink, which keep the child list sorted by
 * z-order and the back pointer in step. Joining or leaving a running parent spreads down the tree
 * and calls the hooks, while nodes with actions or updates enlist with the scheduler, which drops
 * idle ones at the end of the frame. Drawing walks the same sorted list, handing transform and
 * colour down.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

Scheduler& scheduler() { return Engine::current().scheduler(); }

/// A node may still be stopped or taken out after the engine has gone, when there is no scheduler left to tell.
void lookForIdle() {
    if (Engine::exists()) scheduler().lookForIdle();
}

template <class Test>
Node* firstThat(const std::vector<Ref<Node>>& nodes, Test test) {
    const auto found = std::ranges::find_if(nodes, [&](const Ref<Node>& node) { return test(*node); });
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

// Children may outlive this node through other handles, so their pointer back to it is cleared.
Node::~Node() {
    for (const Ref<Node>& node : children_) node->parent_ = nullptr;
}

void Node::bringToLife(std::unique_ptr<Node> node) {
    const std::shared_ptr<Node> shared = std::move(node);
    // Handles are made from self_, so it is set before onCreate, which may add children or hand
    // the node out. The scheduler's share keeps a node without a parent alive meanwhile.
    shared->self_ = shared;
    scheduler().keep(shared);
    shared->onCreate();
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::stretchTo(Size covered) {
    // A zero width or height would be divided by here.
    if (size_.width > 0 && size_.height > 0) setScale(covered.width / size_.width, covered.height / size_.height);
}

// Without the clamp the cast would wrap: 300 would become 44 instead of 255.
void Node::setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }

Transform Node::turnedAndScaled() const {
    const float cosine = std::cos(radians(rotation_));
    const float sine = std::sin(radians(rotation_));
    return Transform{cosine, -sine, sine, cosine} * Transform{scale_.x, 0, 0, scale_.y};
}

Transform Node::toWorldTransform() const {
    // The parent's transform stands on the left, so a point passes through the node's own
    // transform first.
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const Ref<Node>& node : children_) nodes.push_back(node.get());
    return nodes;
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes;
    appendSubtree(nodes);
    return nodes;
}

void Node::appendSubtree(std::vector<Node*>& nodes) {
    auto next = children_.begin();
    // The list is sorted, so the negative z-orders form its front part: children at -2, 0 and 1
    // give the first child, this node, then the other two.
    for (; next != children_.end() && (*next)->zOrder_ < 0; ++next) (*next)->appendSubtree(nodes);
    nodes.push_back(this);
    for (; next != children_.end(); ++next) (*next)->appendSubtree(nodes);
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash the whole path is the name. Only the first child of that name is searched
    // further, even if a later namesake holds the rest of the path.
    Node* found = firstThat(children_, [name = path.substr(0, slash)](Node& node) { return node.name_ == name; });
    return found && slash != std::string_view::npos ? found->find(path.substr(slash + 1)) : found;
}

Node* Node::find(std::string_view name, int tag) const {
    return firstThat(children_, [=](Node& node) { return node.name_ == name && node.tag_ == tag; });
}

Node* Node::findByTag(int tag) const {
    return firstThat(children_, [=](Node& node) { return node.tag_ == tag; });
}

void Node::reportMissing(std::string_view path) const {
    assets().reportMissing(format("node \"{}\" under \"{}\"", path, name_));
}

void Node::adopt(Node& node, int zOrder) {
    // The walk starts at this node itself, so neither it nor an ancestor can be adopted, which
    // would close the tree into a loop.
    for (const Node* above = this; above; above = above->parent_) {
        if (above == &node) return logLine(format("\"{}\" cannot be put inside itself", node.name_));
    }
    // Leaving the old parent comes first, as link overwrites parent_. A running node thus gets
    // onExit and then, under a running parent, onEnter, even when the parent is the same.
    node.detach();
    node.zOrder_ = zOrder;
    link(node);
    if (running_) node.enterScene();
}

void Node::link(Node& node) {
    // The upper bound puts a newcomer behind its equals: z-order 0 joining -1, 0, 0, 2 lands just
    // before the 2.
    const auto behind =
        std::ranges::upper_bound(children_, node.zOrder_, {}, [](auto& other) { return other->zOrder_; });
    children_.emplace(behind, node);
    hasChildren_ = true;
    node.parent_ = this;
}

void Node::unlink(Node& node) {
    // The node must be in this list, as the result of the search is erased unchecked.
    children_.erase(std::ranges::find(children_, &node, &Ref<Node>::get));
    hasChildren_ = !children_.empty();
    node.parent_ = nullptr;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    // The parent is remembered because unlink clears parent_. Relinking directly, not through
    // detach, moves the node without onExit or onEnter.
    if (Node* holder = parent_) {
        holder->unlink(*this);
        holder->link(*this);
    }
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Actions are stopped while the subtree is still whole, before onExit hooks can rearrange it.
    for (Node* node : subtree()) node->stopAllActions();
    detach();
}

void Node::detach() {
    if (!parent_) return;
    parent_->unlink(*this);
    leaveScene();
}

void Node::removeChild(std::string_view name) {
    if (Node* node = find(name)) node->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* node : children()) {
        // Removing one child runs hooks that may move a sibling elsewhere; such a sibling is left
        // alone.
        if (node->parent_ == this) node->removeFromParent();
    }
}

void Node::enterScene() {
    if (running_) return;
    running_ = true;
    // Actions and updates begun outside the scene were not enlisted then, so it is made up for
    // here.
    if (updates_ || actionCount() > 0) scheduler().enlist(*this);
    onEnter();
    for (Node* node : children()) {
        // The hooks may have taken this node out or moved the child. A child that onEnter added
        // has already entered and returns at once.
        if (running_ && node->parent_ == this) node->enterScene();
    }
}

void Node::leaveScene() {
    if (!running_) return;
    running_ = false;
    lookForIdle();
    for (Node* node : children()) {
        if (node->parent_ == this) node->leaveScene();
    }
    onExit();
}

void Node::run(Action action, int tag) {
    if (!action) return;
    // The action is added even outside the scene, where it waits until enterScene enlists the
    // node.
    actions_.add(*this, std::move(action), tag, scheduler().currentTick());
    if (running_) scheduler().enlist(*this);
}

void Node::stopAllActions() {
    actions_.stopAll();
    lookForIdle();
}

void Node::stopAction(int tag) {
    actions_.stop(tag);
    lookForIdle();
}

void Node::setUpdates(bool updates) {
    updates_ = updates;
    if (!updates) {
        lookForIdle();
    } else if (running_) {
        scheduler().enlist(*this);
    }
}

void Node::visit(Canvas& canvas, const Placement& inherited) {
    // A fully transparent node hides its subtree only if it passes its colour on; otherwise the
    // children may still show.
    if (!visible_ || (passesColorOn_ && color_.a == 0)) return;
    drawTree(canvas, {inherited.transform * toParentTransform(), inherited.color * color_});
}

void Node::drawTree(Canvas& canvas, const Placement& placement) {
    if (!hasChildren_) {
        if (placement.color.a > 0) draw(canvas, placement);
        return;
    }
    // White leaves the children's own colours as they are when this node keeps its colour to
    // itself.
    const Placement passedOn{placement.transform, passesColorOn_ ? placement.color : kWhite};
    // This walks the live list, not a copy, so drawing must not add, remove or reorder this node's
    // children.
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->zOrder_ < 0; ++next) (*next)->visit(canvas, passedOn);
    if (placement.color.a > 0) draw(canvas, placement);
    for (; next != children_.end(); ++next) (*next)->visit(canvas, passedOn);
}

}  // namespace engine
