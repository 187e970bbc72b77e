/*
 * Builds short runs of actions and starts them on the given node, or on a cover over the whole
 * window that removes itself. The endless ones go on until the node's actions are stopped. Some
 * effects stop what the node is doing first, while the others run alongside it.
 */
#include "game/framework/effects/EffectManager.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/layers/EffectLayer.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

/// A screen's width away from the node, on the side that it is nearer to.
Vec2 offScreen(const Node& node) {
    // If the design were 1000 wide, a node at x = 700 would get 1700, and one at 300 would get
    // -700.
    const bool right = node.position().x >= kDesignSize.width / 2;
    return node.position() + Vec2{right ? kDesignSize.width : -kDesignSize.width, 0};
}

void coverWindow(std::string_view file, int opacity, Action action) {
    Sprite& cover = EffectLayer::getInstance().addChild(make<Sprite>(file), EffectLayer::kCoverZ);
    cover.setPosition(windowSize().centre());
    cover.stretchTo(windowSize());
    cover.setOpacity(opacity);
    // The cover goes when the action ends, so an endless action would leave it there.
    cover.run(sequence(std::move(action), removeSelf()));
}

}  // namespace

void EffectManager::playShake(Node& node) { node.run(forever(sequence(rotateTo(0.5f, -15), rotateTo(0.5f, 15)))); }

void EffectManager::playJump(Node& node, int times) {
    // The landing place is read now, so a node that is moved during its hops is brought back to
    // it.
    Action hop = jumpTo(0.5f, node.position(), 50, 1);
    node.run(times == 0 ? forever(std::move(hop)) : repeat(std::move(hop), times));
}

void EffectManager::playScale(Node& node, float scaleX, float scaleY) {
    // These scales are absolute, so a node whose own scale is not 1 has to pass it in.
    node.run(
        forever(sequence(scaleTo(0.5f, 0.9f * scaleX, 0.9f * scaleY), scaleTo(0.5f, 1.1f * scaleX, 1.1f * scaleY))));
}

void EffectManager::playToFlatToInit(Node& node, float scaleX, float scaleY) {
    // This also ends an endless rocking or pulsing, which would otherwise disturb the squash.
    node.stopAllActions();
    node.run(sequence(scaleTo(0.1f, 1.1f * scaleX, 0.7f * scaleY), scaleTo(0.1f, 0.9f * scaleX, 1.1f * scaleY),
                      scaleTo(0.1f, scaleX, scaleY)));
}

void EffectManager::addToolEffect(Node& node) {
    SoundManager::getInstance().playAddTool();
    // Read before the node is moved off, as it is where the slide ends.
    const Vec2 home = node.position();
    node.setVisible(true);
    node.setPosition(offScreen(node));
    node.run(sequence(easeBackOut(moveTo(0.6f, home)), call([this](Node& tool) { playShake(tool); })));
}

void EffectManager::removeToolEffect(Node& node) {
    node.run(sequence(easeBackOut(moveTo(1, offScreen(node))), hide()));
}

void EffectManager::addDuiGou(Node& node) {
    auto& tick = node.add<Sprite>("duigou.png");
    tick.setName("duigou");
    // Anchored at its foot, the tick is squashed towards the bottom edge of the node.
    tick.setAnchor({0.5f, 0});
    tick.setPosition(node.size().at({0.5f, 0}));
    playToFlatToInit(tick);
    ParManager::getInstance().addWanChengXiaoParticle(node, false);
}

void EffectManager::addPrintScreen() {
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");
    coverWindow("printscreen/effect.png", 100, repeat(sequence(fadeTo(0.05f, 255), fadeTo(0.05f, 100)), 2));
}

void EffectManager::addZhuanChang() {
    coverWindow("hei.png", 0, sequence(fadeTo(0.5f, 255), delay(1), fadeTo(0.5f, 0)));
}

void EffectManager::addZhaYan(Node& node) {
    // The pause is 1.5, 1.6 or 1.7 seconds. It is drawn once, so a node keeps its rhythm, while
    // several nodes may differ.
    const float open = 1.5f + static_cast<float>(chance().below(3)) / 10;
    node.run(forever(sequence(hide(), delay(open), show(), delay(0.1f))));
}

void EffectManager::addPinTu(Node& node) {
    // The two half turns take 0.6 seconds together, as long as the shrinking beside them.
    node.run(sequence(scaleTo(0.5f, 1.2f), delay(0.2f),
                      spawn(scaleTo(0.6f, 1), sequence(rotateTo(0.3f, 180), rotateTo(0.3f, 360)))));
}

void EffectManager::addToBigUI(Node& node) {
    node.stopAllActions();
    node.setVisible(true);
    node.setScale(0);
    node.run(easeBackOut(scaleTo(0.5f, 1)));
}

void EffectManager::removeToBigUI(Node& node) {
    node.stopAllActions();
    // The node stays in the tree, still visible but at scale 0. addToBigUI opens it again.
    node.run(easeBackIn(scaleTo(0.5f, 0)));
}

}  // namespace game
