/*
 * Shows the language chooser over a grey layer; a choice sets the language and changes to the home
 * scene, which is then built in it.
 */
#include "game/app/title/LanguageView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void LanguageView::onRun() {
    addGrayLayer();
    loadDialog("language/language_heng.csb", kLowDesignSize);
}

bool LanguageView::onTouchBegan(const Touch& touch, Event&) {
    std::vector<Node*> languages = getUINode()->children();
    // The language buttons share one name, so they are gathered by it and told apart by tag.
    std::erase_if(languages, [](const Node* node) { return node->name() != "language"; });
    if (!pressFirstOf(touch, {"close"})) pressFirstAmong(touch, languages);
    return true;
}

void LanguageView::onTouchEnded(const Touch&, Event&) {
    if (pressed("close")) return removeFromParent();
    if (!pressed("language")) return;
    SoundManager::getInstance().playClickToolDouDou();
    // This must precede the scene change: the title screen picks its pictures by the current
    // language as it is built.
    LanguageManager::getInstance().setCurrentLanguage(getClickNode()->tag());
    ScreenManager::getInstance().changeScene(SCENE_HOME);
    if (MoreGamesBtnView* button = ButtonLayer::getInstance().getMoreGamesButton()) button->changeLanguage();
}

}  // namespace game
