/*
 * Shows a won card for four seconds before a turning glow, then flies it to an item of the button
 * layer and removes the view. The timeline starts in onRun, while the card and its particle trail
 * come from a separate call to addCollectCard.
 */
#include "game/extras/collection/CollectCardView.h"

#include "engine/particles/ParticleSystem.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kTrail = "particle";
constexpr std::string_view kFlightSound = "lizilingling.mp3";
constexpr float kShowSeconds = 4;
constexpr float kFlightSeconds = 1;

}  // namespace

void CollectCardView::onRun() {
    addGrayLayer();
    loadDialog("collect/collect.csb");
    SoundManager::getInstance().playEffect("hecai.mp3");
    ui("guang").run(forever(rotateBy(2, 360)));
    // The second wait lasts as long as the flight, so the sound that flyAway loops is stopped on
    // arrival, before the view goes.
    run(sequence(after(kShowSeconds, [this] { flyAway(); }),
                 after(kFlightSeconds, [] { SoundManager::getInstance().stopLoopEffect(kFlightSound); }),
                 removeSelf()));
}

void CollectCardView::addCollectCard(int id) {
    Node& holder = ui("core");
    holder.removeAllChildren();
    holder.add<Sprite>(format("collect/card_{}.png", id));
    // Both bounds are worked out once from the present scale: a holder at scale 1 pulses between
    // 1.1 and 0.9.
    holder.run(forever(sequence(scaleTo(0.5f, holder.scaleX() * 1.1f), scaleTo(0.5f, holder.scaleX() * 0.9f))));

    auto& trail = getUINode()->add<ParticleSystem>("collect/gensui.plist");
    trail.setName(kTrail);
    trail.setPosition(holder.position());
}

void CollectCardView::flyAway() {
    ui("guang").setVisible(false);
    SoundManager::getInstance().playLoopEffect(kFlightSound);
    Node& holder = ui("core");
    // The endless pulse has to stop first, or it would fight the shrinking below over the scale.
    holder.stopAllActions();
    holder.run(forever(rotateBy(0.5f, 360)));
    const Vec2 target = holder.toParent(ButtonLayer::getInstance().getTargetItem().worldPosition());
    for (Node* flier : {&holder, getUINode()->find(kTrail)}) {
        // The trail is missing if no card was put on show; then only the holder flies.
        if (flier) flier->run(spawn(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, 0.1f)));
    }
}

}  // namespace game
