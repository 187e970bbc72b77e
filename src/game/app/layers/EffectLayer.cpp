/*
 * Sparkles at each touch, ahead of the popups, and claims the touch just while a node named
 * kDragName is present.
 */
#include "game/app/layers/EffectLayer.h"

#include "game/framework/effects/ParManager.h"

namespace game {

void EffectLayer::onEnter() {
    constexpr int kBeforeEveryPopup = -99;
    listenForTouches(kBeforeEveryPopup);
}

bool EffectLayer::onTouchBegan(const Touch& touch, Event&) {
    ParManager::getInstance().addParticle("particle_ann.plist", touch.location);
    return find(kDragName) != nullptr;
}

}  // namespace game
