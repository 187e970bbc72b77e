/*
 * Gives the close button first claim on a touch and passes other touches to the list. When the
 * press is confirmed on release, the main bar's marks are cleared before the list goes.
 */
#include "game/app/hud/HudListView.h"

#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"

namespace game {

bool HudListView::onTouchBegan(const Touch& touch, Event& event) {
    if (!pressFirstOf(touch, {"close"})) ListView::onTouchBegan(touch, event);
    return true;
}

void HudListView::onTouchEnded(const Touch& touch, Event& event) {
    ListView::onTouchEnded(touch, event);
    if (!answerPress()) return;
    XinXiLayer::bar().clearClickEffect();
    UiLayer::getInstance().removeSUI(*this, [this] { onClosed(); });
}

}  // namespace game
