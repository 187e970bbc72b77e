/*
 * Shows the waiting trophy over a grey layer for four seconds and then removes itself. The dialog
 * holds a picture for each trophy, and the one whose tag is the waiting id stays visible. The
 * endless actions need no stop of their own, as they run on nodes inside this view.
 */
#include "game/extras/trophies/TrophyOpenView.h"

#include "engine/particles/ParticleSystem.h"
#include "game/extras/trophies/TrophyManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

void TrophyOpenView::onRun() {
    constexpr float kShowSeconds = 4;
    addGrayLayer();
    loadDialog("6_open.csb");
    onJiangBei();
    // Cleared after onJiangBei, which still reads the id.
    TrophyManager::getInstance().setNewOpenTrophy(0);
    ui("guang").setVisible(false);
    ui("guang").run(forever(rotateBy(2, 360)));
    run(sequence(delay(kShowSeconds), removeSelf()));
    SoundManager::getInstance().playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    const auto springTo = [](float scale) { return easeBackOut(scaleTo(0.5f, scale)); };
    for (Node* trophy : getUINode()->children()) {
        if (trophy->name() != "jiangbei") continue;
        trophy->setVisible(trophy->tag() == TrophyManager::getInstance().getNewOpenTrophy());
        if (!trophy->isVisible()) continue;
        SoundManager::getInstance().playEffect("lingling.mp3");
        getUINode()->add<ParticleSystem>("particle/wancheng/particle_xingxing.plist").setPosition(trophy->position());
        trophy->setScale(0);
        // The glow appears once the trophy has reached full size.
        trophy->run(sequence(springTo(1), call([this] { ui("guang").setVisible(true); }),
                             forever(sequence(springTo(1.2f), springTo(0.8f)))));
    }
}

}  // namespace game
