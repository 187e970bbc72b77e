/*
 * Shows a translated button whose press is handed to the SDK.
 */
#include "game/promo/RateUsView.h"

#include "game/app/host/SDKManager.h"

namespace game {

void RateUsView::onRun() {
    translate(loadUI("rateus/rateus_heng.csb", ALIGN_BOTTOM_RIGHT, SCALE_FIT, kLowDesignSize),
              {{"common", "rateus/pingjia_yingwen.png"}});
}

// The factors cancel out, 1.1 * 1 / 1.1 = 1, so the size does not drift.
void RateUsView::addAction() { ui("common").run(forever(sequence(scaleBy(0.5f, 1.1f), scaleBy(0.5f, 1 / 1.1f)))); }

void RateUsView::onTouchEnded(const Touch&, Event&) {
    if (pressed("common")) SDKManager::getInstance().onCommon();
}

}  // namespace game
