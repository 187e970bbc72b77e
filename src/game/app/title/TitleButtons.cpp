/*
 * Gives the title screen its buttons with a face for each language: loading a layout finds the
 * group of faces and leaves visible the one whose tag is the current language. A touch that begins
 * on a face and ends on the same one clicks and calls the subclass's `onTap`.
 */
#include "game/app/title/TitleButtons.h"

#include "game/app/host/SDKManager.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/title/LanguageView.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void LocalisedButtonView::loadFaces(std::string_view file, std::string_view group, ALIGNTYPE align, Size design) {
    faces_ = loadUI(file, align, SCALE_FIT, design).find(group);
    addAction();
}

void LocalisedButtonView::addAction() {
    // Without a group there is nothing to show, and `onTouchBegan` turns touches down likewise.
    if (!faces_) return;
    const LANGUAGE_TYPE language = LanguageManager::getInstance().getCurrentLanguage();
    for (Node* face : faces_->children()) face->setVisible(face->tag() == language);
}

bool LocalisedButtonView::onTouchBegan(const Touch& touch, Event&) {
    return faces_ && pressFirstAmong(touch, faces_->children());
}

void LocalisedButtonView::onTouchEnded(const Touch& touch, Event&) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    SoundManager::getInstance().playClickToolDouDou();
    onTap();
}

void YinSiZhengCeHengPingView::onTap() { SDKManager::getInstance().onYinSiZhengCe(); }

void LanguagePaoPaoView::onTap() { UiLayer::getInstance().add<LanguageView>(); }

}  // namespace game
