/*
 * Answers a wrong tool with a sound and a shake, and the end of a level with a fanfare and two
 * particle systems.
 */
#include "game/extras/steps/StepViews.h"

#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

void StepToolView::addClickNOAction(Node& tool) {
    SoundManager::getInstance().playEffect("cuowutishi.mp3");
    // Quick taps would otherwise run several shakes at once.
    tool.stopAllActions();
    tool.run(sequence(repeat(sequence(rotateTo(0.2f, 20), rotateTo(0.2f, -20)), 2), rotateTo(0.1f, 0)));
}

void StepEndView::onRun() {
    SoundManager::getInstance().playEffect("guankajieshu.mp3");
    for (const char* file : {"particle/jieshu/particle_gc1.plist", "particle/jieshu/particle_gc2.plist"}) {
        ParManager::getInstance().addParticle(file, windowSize().at({0.5f, 0}));
    }
}

}  // namespace game
