/*
 * Slides dialogs in from the top edge and out again, with a sound each way.
 */
#include "game/app/layers/UiLayer.h"

#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.5f;
}

void UiLayer::addSUI(BaseView& dialog) {
    SoundManager::getInstance().playEffect("caidanchu.mp3");
    // The dialog's own position is its goal, so it must be read before the dialog is moved up out
    // of sight.
    const Vec2 home = addChild(dialog).position();
    dialog.setY(windowSize().height);
    dialog.run(easeBackOut(moveTo(kSlideSeconds, home)));
}

void UiLayer::removeSUI(BaseView& dialog, std::function<void()> done) {
    SoundManager::getInstance().playEffect("caidantui.mp3");
    dialog.clearEvent(true);
    dialog.run(
        sequence(easeBackIn(moveTo(kSlideSeconds, {0, windowSize().height})), call(std::move(done)), removeSelf()));
}

}  // namespace game
