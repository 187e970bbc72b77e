/*
 * Sorts the touches on a tray into taps, drags and presses of locked tools, and records where the
 * tools lie so that they can be put back. The click node carries the state of a touch:
 * onTouchBegan sets it, tryDrag clears it once a subclass accepts the drag, and from then on moves
 * and the release go to the drop handlers. onEnter has to run before initTool or
 * onToolClickDropMoveEnd, since both restore from its records. Boxes are matched by name, shadows
 * by tag.
 */
#include "game/framework/trays/ToolView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/extras/collection/CollectionManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kToolTapSlop = 50;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 400;
constexpr float kHopSeconds = 0.5f;

Vec2 offRight() { return {kSlideDistance * ScreenManager::getScreenFullScaleX(), 0}; }
Vec2 offBottom() { return {0, -kSlideDistance * ScreenManager::getScreenFullScaleY()}; }

// The group's name is part of the key, so equally named tools of differently named groups keep
// separate records.
std::string placementName(const Node& tool) { return (tool.parent() ? tool.parent()->name() : "") + tool.name(); }

/// The box's name, if the tool's name is that, one more character and the ending.
std::optional<std::string> boxOf(const Node& tool, std::string_view ending) {
    const std::string& name = tool.name();
    // The length check keeps the subtraction below from wrapping. With the ending "guan", "a_guan"
    // gives "a"; the character between them is dropped whatever it is.
    if (name.size() <= ending.size() || !name.ends_with(ending)) return std::nullopt;
    return name.substr(0, name.size() - ending.size() - 1);
}

std::vector<Node*> shadowsOf(const Node& tool) {
    std::vector<Node*> shadows = tool.parent() ? tool.parent()->children() : std::vector<Node*>{};
    // Unlike getYingZi, which gives one shadow, this keeps every sibling that matches the tool's
    // tag.
    std::erase_if(shadows, [&](Node* node) { return node->name() != "yingzi" || node->tag() != tool.tag(); });
    return shadows;
}

void showShadows(const Node& tool, bool visible) {
    for (Node* shadow : shadowsOf(tool)) shadow->setVisible(visible);
}

void lift(Node& tool) {
    tool.run(moveBy(0.2f, {0, 30}));
    showShadows(tool, false);
}

}  // namespace

std::vector<Node*> ToolView::tools() const {
    std::vector<Node*> all;
    // Shadows and "noclick" nodes are children of the groups too, so they are recorded and reset
    // along with the tools.
    for (Node* group : ui("tool").children()) std::ranges::copy(group->children(), std::back_inserter(all));
    return all;
}

void ToolView::onEnter() {
    setDropType(TOOL_DROP_AT_ONCE);
    DropView::onEnter();
    for (Node* tool : tools()) {
        // Records are appended and not replaced, so entering again leaves the older ones in front.
        // placementsOf, settle and initTool depend on that order.
        placements_.push_back({placementName(*tool), tool->tag(), tool->position(), tool->rotation()});
        RewardVideoManager::getInstance().addNodeLock(*tool);
    }
}

bool ToolView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(nullptr);
    for (Node* group : ui("tool").children()) {
        std::vector<Node*> fromTheTop = group->children();
        // The search takes the first hit, so the list is reversed to try later siblings before
        // earlier ones. Shadows and "noclick" nodes are dropped, or they could take the touch from
        // a tool.
        std::ranges::reverse(fromTheTop);
        std::erase_if(fromTheTop, [](Node* node) { return node->name() == "noclick" || node->name() == "yingzi"; });
        if (!pressFirstAmong(touch, fromTheTop)) continue;
        if (getDropType() == TOOL_DROP_AT_ONCE) tryDrag(touch);
        // The touch is claimed even if tryDrag has already cleared the click node, because the
        // drag still needs its moves and its release.
        return true;
    }
    return false;
}

void ToolView::onTouchMoved(const Touch& touch, Event&) {
    if (!getClickNode()) return onToolDropMoved(touch);
    if (pressed("bg") || getDropType() != TOOL_DROP_ON_LEAVING) return;
    const Vec2 moved = touch.location - touch.start;
    // A column is left by pulling to the left and a row by pulling up: in a column, going from x =
    // 500 to x = 440 counts as 60. Movement along the tray does not count.
    if ((getIsVertical() ? -moved.x : moved.y) >= kPullOutDistance * ScreenManager::getScreenSmallScale())
        tryDrag(touch);
}

void ToolView::tryDrag(const Touch& touch) {
    // The lock is asked first, so onToolDropBegan does not run for a locked tool. Clearing the
    // click node is what marks the touch as a drag for onTouchMoved and onTouchEnded.
    if (!RewardVideoManager::getInstance().getNodeIsLock(*getClickNode()) && onToolDropBegan(touch))
        setClickNode(nullptr);
}

void ToolView::onTouchEnded(const Touch& touch, Event&) {
    Node* tool = getClickNode();
    if (!tool) {
        CollectionManager::getInstance().openCollect();
        return onToolDropEnded(touch);
    }
    // A press that wandered beyond the slop is neither a tap nor a drag, and ends without effect.
    if (pressed("bg") || !touch.isTapInWholePoints(kToolTapSlop)) return;
    SoundManager::getInstance().playClickTool();
    RewardVideoManager& locks = RewardVideoManager::getInstance();
    // A locked tool goes to the lock handling, and neither openCollect nor onToolClick runs for
    // it.
    if (locks.getNodeIsLock(*tool)) return locks.onClickNodeLock(*tool);
    CollectionManager::getInstance().openCollect();
    onToolClick(touch);
}

void ToolView::addComeAction(TOOL_COME_ROTAION direction, bool blockTouches) {
    if (blockTouches) clearEvent(true);
    setVisible(true);
    stopAllActions();
    if (direction != TOOL_IN_FROM_RIGHT && direction != TOOL_IN_FROM_BOTTOM) return;
    direction == TOOL_IN_FROM_RIGHT ? setX(offRight().x) : setY(offBottom().y);
    // The slide ends at zero on both axes, so a tray is expected to rest at its parent's origin.
    run(sequence(easeBackOut(moveTo(kSlideSeconds, {})), call([this, blockTouches] {
                     if (blockTouches) clearEvent(false);
                 })));
}

void ToolView::addExitAction(TOOL_COME_ROTAION direction, bool hideAtEnd) {
    // Touches stay off after a hiding exit; addComeAction with blockTouches turns them on again
    // when its slide lands.
    if (hideAtEnd) clearEvent(true);
    stopAllActions();
    if (direction != TOOL_OUT_TO_RIGHT && direction != TOOL_OUT_TO_BOTTOM) return;
    Action slide = easeBackIn(moveTo(kSlideSeconds, direction == TOOL_OUT_TO_RIGHT ? offRight() : offBottom()));
    run(hideAtEnd ? sequence(std::move(slide), hide()) : std::move(slide));
}

void ToolView::addTanChuBtn(Node& parent) {
    float wait = 0.1f;
    for (Node* button : parent.children()) {
        const Vec2 home = button->position();
        button->setVisible(false);
        button->run(
            sequence(delay(wait), show(), place(home + Vec2{200, 0}), easeBackOut(moveTo(kSlideSeconds, home))));
        wait += 0.2f;
    }
    clearEvent(true);
    // Three buttons start at 0.1, 0.3 and 0.5 seconds and the last lands at 1.0. By then wait is
    // 0.7, so touches return at 1.2.
    run(after(wait + kSlideSeconds, [this] { clearEvent(false); }));
}

void ToolView::initTool() {
    for (Node* tool : tools()) {
        tool->stopAllActions();
        tool->setVisible(true);
        // The tray records its tools each time it enters the scene: a reset goes by the latest record, a drop by
        // the first.
        const std::vector<TOOLPOSITION> places = placementsOf(*tool);
        if (!places.empty()) settle(*tool, places.back());
    }
    // Has to follow the loop, which has made both halves of each box visible: this hides the open
    // ones again.
    onDecodeHeZiState(nullptr);
}

std::vector<TOOLPOSITION> ToolView::placementsOf(const Node& tool) const {
    std::vector<TOOLPOSITION> found = placements_;
    const std::string name = placementName(tool);
    // erase_if keeps the order of what remains, which the callers rely on when they take the front
    // or the back.
    std::erase_if(found, [&](const TOOLPOSITION& place) { return place.name != name || place.tag != tool.tag(); });
    return found;
}

void ToolView::settle(Node& tool, const TOOLPOSITION& place) {
    tool.setPosition(place.position);
    tool.setRotation(place.rotation);
}

void ToolView::onDecodeHeZiState(const Node* tool) {
    // Stays empty for null and for a tool that is not a closed box, and then all boxes close.
    // Given "a_guan", the loop shows "a_kai", hides "a_guan" and shows "b_guan". openBox_ keeps
    // its name after a closing.
    const std::optional<std::string> opening = tool ? boxOf(*tool, "guan") : std::nullopt;
    if (opening) openBox_ = *opening;
    for (Node* each : tools()) {
        if (const auto box = boxOf(*each, "kai")) each->setVisible(box == opening);
        if (const auto box = boxOf(*each, "guan")) each->setVisible(box != opening);
        if (Node* shadow = getYingZi(each)) shadow->setVisible(each->isVisible());
    }
}

void ToolView::onToolClickJump() {
    if (!getClickNode()) return;
    getClickNode()->run(jumpBy(kHopSeconds, {}, 50, 1));
    showShadows(*getClickNode(), false);
    // The delay equals the length of the hop, so the shadows return as the tool lands.
    for (Node* shadow : shadowsOf(*getClickNode())) shadow->run(sequence(delay(kHopSeconds), show()));
}

void ToolView::onToolClickMove() {
    if (getClickNode()) lift(*getClickNode());
}

void ToolView::onToolClickGray() {
    if (!getClickNode()) return;
    getClickNode()->setTint({100, 100, 100});
    showShadows(*getClickNode(), false);
}

void ToolView::onToolClickShake() {
    if (getClickNode()) EffectManager::getInstance().playShake(*getClickNode());
}

void ToolView::onToolClickDropMove() {
    if (!getDropNode()) return;
    getDropNode()->run(forever(sequence(rotateTo(0.5f, -20), rotateTo(0.5f, 20))));
    lift(*getDropNode());
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    if (!tool) return initTool();
    // The rocking repeats without end and would go on turning the tool after settle has restored
    // its rotation.
    tool->stopAllActions();
    const std::vector<TOOLPOSITION> places = placementsOf(*tool);
    if (!places.empty()) settle(*tool, places.front());
    // A tool that was hidden in the meantime must not leave a shadow behind.
    if (tool->isVisible()) showShadows(*tool, true);
}

void ToolView::onForeverJumpTool(std::string_view name, bool resetFirst) {
    if (resetFirst) initTool();
    const std::vector<Node*> all = tools();
    const auto tool = std::ranges::find(all, name, &Node::name);
    if (tool == all.end()) return;
    (*tool)->stopAllActions();
    EffectManager::getInstance().playJump(**tool, 0);
    // This goes by opacity, so a later setVisible(true) alone does not bring the shadows back.
    for (Node* shadow : shadowsOf(**tool)) shadow->setOpacity(0);
}

}  // namespace game
