#include "game/promo/RateUsView.h"

#include "game/app/host/SDKManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void RateUsView::onRun() {
    loadUI("rateus/rateus_heng.csb", ALIGN_BOTTOM_RIGHT, SCALE_FIT, kLowDesignSize);
    const LANGUAGE_TYPE language = LanguageManager::getInstance().getCurrentLanguage();
    if (language == kChinese) ui<Sprite>("common").setImage("rateus/pingjia_zhongwen.png");
    if (language == kEnglish) ui<Sprite>("common").setImage("rateus/pingjia_yingwen.png");
}

void RateUsView::addAction() { ui("common").run(forever(sequence(scaleBy(0.5f, 1.1f), scaleBy(0.5f, 1 / 1.1f)))); }

void RateUsView::onTouchEnded(const Touch&, Event&) {
    if (pressed("common")) SDKManager::getInstance().onCommon();
}

}  // namespace game
