/*
 * Puts hands and rings on the effect layer as named nodes and finds them again by name, so no
 * pointer to them is kept here. Points are worked out in world coordinates and given to the layer
 * as positions. A tapping hand first clears the earlier tapping hand, moving hands and guides,
 * while circles, guides and two-point slides are added beside what is there.
 */
#include "game/framework/guide/HeadManager.h"

#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/EffectLayer.h"

namespace game {

namespace {

constexpr std::string_view kTapping = "click_head";
constexpr std::string_view kMoving = "move_head";
constexpr std::string_view kCircling = "circle_head";
constexpr std::string_view kGuide = "tishiquan_head";

EffectLayer& layer() { return EffectLayer::getInstance(); }

// Sets the screen's scale, so a caller that wants another size must multiply it, as
// `addParticleGuideHead` does.
Node& addAid(Node& aid, std::string_view name, Vec2 point) {
    aid.setName(name);
    aid.setPosition(point);
    aid.setScale(ScreenManager::getScreenSmallScale());
    return layer().addChild(aid, EffectLayer::kGuideZ);
}

/// Adds a hand with its fingertip on the point.
Node& addHand(std::string_view file, std::string_view name, Vec2 point, Vec2 fingertip = {0, 1}) {
    Node& hand = addAid(make<Sprite>(file), name, point);
    // The anchor is the fraction of the picture that lies on the point: {0, 1} is its top left
    // corner, and {0.25, 0.7} lies a quarter in from the left and 70% up.
    hand.setAnchor(fingertip);
    return hand;
}

// Searches afresh after each removal, because removing a node changes the list of children.
void removeAll(std::string_view name) {
    while (Node* aid = layer().find(name)) aid->removeFromParent();
}

/// The point of the world that lies that far from the target's position, measured in its parent.
Vec2 beside(const Node& target, Vec2 offset) {
    // A position is given in the parent's space, so the offset is added before the parent's
    // transform is applied.
    const Vec2 point = target.position() + offset;
    return target.parent() ? target.parent()->toWorld(point) : point;
}

/// The place in fractions of the target's size.
Vec2 fractionOf(HEADPOSITION position, const Node& target) {
    switch (position) {
        case HEAD_BOTTOM_LEFT: return {0, 0};
        case HEAD_RIGHT: return {1, 0.5f};
        case HEAD_CENTER: return {0.5f, 0.5f};
        case HEAD_TOP: return {0.5f, 1};
        // With the anchor itself as the fraction, the callers' subtraction gives zero, and the
        // hand points at the target's position.
        default: return target.anchor();
    }
}

// Each leg takes the same time, so longer legs go faster. After the last point the hand heads
// straight for the first. The path must not be empty.
Action walk(const std::vector<Vec2>& path, float secondsEach) {
    std::vector<Action> moves;
    for (const Vec2 point : path) moves.push_back(moveTo(secondsEach, point));
    return forever(sequence(std::move(moves)));
}

}  // namespace

void HeadManager::addClickHead(const Node& target, HEADPOSITION position) {
    removeClickHead();
    removeMoveHead();
    removeGuideHead();
    // The offset is measured in the parent, so the target's own scale has to be counted in. A
    // target 200 wide at scale 0.5 is drawn 100 wide; with its anchor in the middle, HEAD_RIGHT
    // gives (1 - 0.5) * 100 = 50 to the right of its position.
    const Size drawn{target.size().width * target.scaleX(), target.size().height * target.scaleY()};
    const Vec2 point = beside(target, drawn.at(fractionOf(position, target) - target.anchor()));
    addHand("head_click1.png", kTapping, point, {0.25f, 0.7f})
        .run(forever(animate({"head_click1.png", "head_click2.png"}, 0.3f)));
}

void HeadManager::removeClickHead() { layer().removeChild(kTapping); }

void HeadManager::moveClickHead(Vec2 by) {
    if (Node* hand = layer().find(kTapping)) hand->setPosition(hand->position() + by);
}

void HeadManager::addMoveHead(Vec2 start, Vec2 end) {
    addHand("head_move.png", kMoving, start)
        .run(forever(sequence(easeExpoOut(moveTo(3, end)), place(start), call([](Node& hand) {
                                  // An opacity of 1 marks a hand that was hidden until its next round.
                                  if (hand.opacity() != 1) return;
                                  // This runs after `place(start)`, so a marked hand reappears at
                                  // the start and not in the middle of a slide.
                                  hand.setOpacity(255);
                                  hand.setVisible(true);
                              }))));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& path) {
    // The old hands go even when the new path is empty, so an empty path just clears them.
    removeMoveHead();
    if (!path.empty()) addHand("head_move.png", kMoving, path.front()).run(walk(path, 0.3f));
}

void HeadManager::removeMoveHead() { removeAll(kMoving); }

void HeadManager::setMoveHeadVisible(bool visible) {
    // Several moving hands can be there at once, since the two-point `addMoveHead` removes none;
    // hence the walk over all children.
    for (Node* aid : layer().children()) {
        if (aid->name() == kMoving) aid->setVisible(visible);
    }
}

void HeadManager::addCircleHead(const Node& target) {
    // Anticlockwise, in quarters of the target's size, ending at the top.
    constexpr Vec2 kLap[] = {{-1, 1}, {-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}};
    std::vector<Vec2> path;
    // Dividing by 4 turns quarters into fractions: {-1, 1} on a target of 100 by 80 lies 25 to the
    // left and 20 up from its position.
    for (const Vec2 quarters : kLap) path.push_back(beside(target, target.size().at(quarters / 4)));
    // Starting on the last point makes the first lap like the later ones: eight legs of 0.1
    // seconds, 0.8 in all.
    addHand("head_move.png", kCircling, path.back()).run(walk(path, 0.1f));
}

void HeadManager::removeCircleHead() { layer().removeChild(kCircling); }

void HeadManager::addGuideHead(const Node& target, HEADPOSITION position) {
    // Only HEAD_ANCHOR is told apart here; any other position means the middle.
    const Vec2 fraction = fractionOf(position == HEAD_ANCHOR ? HEAD_ANCHOR : HEAD_CENTER, target);
    const Vec2 point = beside(target, target.size().at(fraction - target.anchor()));
    Node& hand = addHand("head_guide.png", kGuide, point);
    // The tag is copied so that `removeGuideHead(target)` can pick out this guide among others of
    // the same name.
    hand.setTag(target.tag());
    // Each round jumps to 50 right of and 50 below the point, then slides on to it.
    hand.run(forever(sequence(place(point + Vec2{50, -50}), moveTo(0.8f, point))));
}

void HeadManager::addXuanZhuanGuideHead(const Node& target) {
    Node& ring = addAid(make<Sprite>("head_xuanzhuan.png"), kGuide, target.worldPosition());
    ring.setTag(target.tag());
    ring.run(forever(rotateBy(2, 360)));
}

void HeadManager::addParticleGuideHead(const Node& target, float scale) {
    Node& ring = addAid(make<ParticleSystem>("head_quan.plist"), kGuide, target.worldPosition());
    ring.setTag(target.tag());
    // Multiplies the screen's scale set by `addAid`: 0.8 on the screen and a scale of 1.5 give
    // 1.2.
    ring.setScale(ring.scaleX() * scale);
}

void HeadManager::removeGuideHead() { removeAll(kGuide); }

void HeadManager::removeGuideHead(const Node& target) {
    if (Node* guide = layer().find(kGuide, target.tag())) guide->removeFromParent();
}

}  // namespace game
