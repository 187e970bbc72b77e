/*
 * Covers the window with the logo and, 0.3 seconds later, asks the host for its splash.
 */
#include "game/app/flow/LogoView.h"

#include "game/app/host/SDKManager.h"

namespace game {

void LogoView::onRun() {
    auto& logo = add<Sprite>("loader/logo.png");
    logo.setPosition(windowSize().centre());
    ReaderManager::applyScale(logo, SCALE_COVER);
    run(after(0.3f, [] { SDKManager::getInstance().showSplash(); }));
}

}  // namespace game
