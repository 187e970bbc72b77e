/*
 * Plays numbered speech bubbles in turn: a touch sends out the one at rest, and its exit brings in
 * the next number. At the start all bubbles are hidden, so the first needs a call to addDuiHua. A
 * bubble's opacity records whether it rests or is sliding, and touches act only on a resting one.
 */
#include "game/extras/dialogue/DuiHuaView.h"

#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kBubbles = "duihua";
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kSlide{kDesignSize.width, 0};

}  // namespace

void DuiHuaView::onRun() {
    for (Node* node : addChild(*getUINode()).children()) {
        if (node->name() != kBubbles) node->setVisible(false);
    }
    for (Node* bubble : ui(kBubbles).children()) bubble->setVisible(false);
}

Node* DuiHuaView::findBubble(int number) const {
    Node* last = nullptr;
    for (Node* bubble : ui(kBubbles).children()) {
        // The search runs on after a match, so of several bubbles with the same number the last
        // one counts.
        if (bubble->tag() == number) last = bubble;
    }
    return last;
}

void DuiHuaView::addDuiHua(int number) {
    // Set even when no such bubble exists: with bubbles 1 to 5, the index is 6 once the last has
    // left, which shows that the dialogue is over.
    setDuiHuaIndex(number);
    SoundManager::getInstance().playAddTool();
    Node* bubble = findBubble(number);
    if (!bubble) return;
    const Vec2 home = bubble->position();
    bubble->setVisible(true);
    bubble->setOpacity(kOwnedOpacity);
    // The place in the layout is where the bubble ends; it starts one design width to the left of
    // it.
    bubble->setPosition(home - kSlide);
    bubble->run(
        sequence(easeBackOut(moveTo(kSlideSeconds, home)), call([bubble] { bubble->setOpacity(kAvailableOpacity); })));
}

void DuiHuaView::removeDuiHua(int number) {
    SoundManager::getInstance().playAddTool();
    Node* bubble = findBubble(number);
    if (!bubble) return;
    // Marks the bubble as moving, so that another touch during the slide cannot send it out twice
    // and skip a number.
    bubble->setOpacity(kOwnedOpacity);
    bubble->run(
        sequence(easeBackIn(moveBy(kSlideSeconds, kSlide)), hide(), call([this, number] { addDuiHua(number + 1); })));
}

bool DuiHuaView::onTouchBegan(const Touch&, Event&) {
    for (Node* bubble : ui(kBubbles).children()) {
        if (!bubble->isVisible() || bubble->opacity() != kAvailableOpacity) continue;
        removeDuiHua(bubble->tag());
        break;
    }
    return true;
}

}  // namespace game
