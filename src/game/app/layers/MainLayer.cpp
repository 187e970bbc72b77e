/*
 * Holds the current screen's view and answers the back key, ignoring it while the scene already
 * has a node named kExitName.
 */
#include "game/app/layers/MainLayer.h"

#include "game/app/privacy/YinSiView.h"
#include "game/promo/apps/TuiChuView.h"

namespace game {

void MainLayer::addUINode(Node* view) {
    if (view) setUINode(&addChild(*view));
}

void MainLayer::onKeyReleased(Key key, Event&) {
    if (key != Key::Back || !YinSiView::isAgreed() || runningScene().find(TuiChuView::kExitName)) return;
    runningScene().add<TuiChuView>();
}

}  // namespace game
