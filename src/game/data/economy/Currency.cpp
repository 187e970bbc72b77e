/*
 * Shows money changing hands as a string of small pictures that fly between a node and the counter
 * in the HUD. It changes no balance: the managers of the money do that first and then call in here
 * for the show.
 */
#include "game/data/economy/Currency.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuJinBiView.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
// With these times the pieces set off 0.1, 0.3, 0.5, 0.7 and 0.9 seconds after the call, and the
// last lands at about 1.4 seconds.
constexpr int kPieces = 5;
constexpr float kFirstDelay = 0.1f;
constexpr float kSecondsApart = 0.2f;
constexpr float kFlightSeconds = 0.5f;
}  // namespace

void Currency::flyFrom(const Node* source) const { fly(source, &XinXiLayer::counters().ui(counter)); }

void Currency::flyTo(const Node* target) const { fly(&XinXiLayer::counters().ui(counter), target); }

void Currency::redrawCounters() { XinXiLayer::counters().changeInfo(); }

void Currency::fly(const Node* from, const Node* to) const {
    if (!from || !to) return;
    for (int k = 0; k < kPieces; ++k) {
        auto& piece = EffectLayer::getInstance().add<Sprite>(picture);
        piece.setScale(ScreenManager::getScreenSmallScale());
        // Both positions are read during the call, so the pieces fly on even if a node goes away
        // meanwhile.
        piece.setPosition(from->worldPosition());
        ParManager::getInstance().addNodeParticle(format("sp_shangdian/particle_g{}.plist", chance().from(1, 2)),
                                                  piece);
        // Hidden until its own turn, or all the pieces would lie on the start at once.
        piece.setVisible(false);
        piece.run(sequence(after(kFirstDelay + kSecondsApart * static_cast<float>(k),
                                 [] { SoundManager::getInstance().playEffect(kChink); }),
                           show(), moveTo(kFlightSeconds, to->worldPosition()), removeSelf()));
    }
}

}  // namespace game
