/*
 * Builds the effects of a rise in level: a particle that flies from one node to another, and a
 * notice that turns its glow, pulses its badge and removes itself.
 */
#include "game/data/economy/LevelEffects.h"

#include "engine/action/Actions.h"
#include "game/app/flow/ReaderManager.h"
#include "game/app/layers/EffectLayer.h"
#include "game/framework/effects/ParManager.h"

namespace game {

void sendExperience(std::string_view particle, const Node* from, const Node* to) {
    if (from && to) ParManager::getInstance().addParticle(particle, *from).run(moveTo(0.6f, to->worldPosition()));
}

Node& showLevelNotice(std::string_view layout, std::string_view badge, float large, float small) {
    Node& notice =
        EffectLayer::getInstance().addChild(ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_FIT));
    notice.child("guang").run(sequence(rotateTo(1, 180), rotateTo(1, 360)));
    notice.run(sequence(delay(1.5f), scaleTo(0.5f, 0), removeSelf()));
    Node& pulsing = notice.child(badge);
    pulsing.run(repeat(sequence(scaleTo(0.5f, large), scaleTo(0.5f, small)), 2));
    // The badge goes with its notice after 1.5 + 0.5 seconds, just as its two pulses of one second
    // each end, so the reference must not be kept longer.
    return pulsing;
}

}  // namespace game
