/*
 * Shows one achievement as a row and pays out its reward. `addIcon` loads the layout and fills in
 * what stays fixed, while `showState` sets what a claim changes and so runs again after one. The
 * icon number must be set before `addIcon`, which looks the achievement up by it.
 */
#include "game/data/achievements/ChengJiuListIconView.h"

#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void ChengJiuListIconView::addIcon() {
    Node& layout = loadUI("sp_csb/chengjiu_icon.csb", ALIGN_NONE, SCALE_NONE);
    layout.setName("icon");
    setAnchor({0.5f, 0.5f});
    // The size has to be set before the layout is placed, because the centre is worked out from
    // it.
    setSize(ui("icon").size());
    layout.setPosition(size().centre());

    const CHENGJIU_TYPE achievement = ChengJiuManager::getInstance().getChengJiu(getIconNum());
    ui<Label>("info").setText(LanguageManager::getInstance().getInfo(achievement.info));
    ui<NumberLabel>("jinbi_num").setNumber(achievement.reward);
    // For those who cannot read yet, a medal pictures the deed.
    ui<Sprite>("medal").setImage(format("achievements/medal{}.png", achievement.id));
    showState();
}

void ChengJiuListIconView::onClick(Vec2 location) {
    const Node& button = ui("jinbi");
    if (!getIsClickNode(&button, location)) return;
    SoundManager::getInstance().playClickToolDouDou();
    ChengJiuManager& achievements = ChengJiuManager::getInstance();
    JinBiManager::getInstance().addJinBi(achievements.getChengJiu(getIconNum()).reward, &button);
    achievements.changeChengJiuLingQu(getIconNum());
    showState();
}

// Fetches the achievement afresh, since a copy taken before the claim would still say unclaimed. A
// row whose goal is not yet reached shows neither the button nor the claimed mark.
void ChengJiuListIconView::showState() {
    const CHENGJIU_TYPE achievement = ChengJiuManager::getInstance().getChengJiu(getIconNum());
    ui("jinbi").setVisible(achievement.isClaimable());
    ui("jinbi_num").setVisible(achievement.isClaimable());
    ui("lingqu").setVisible(achievement.lingQu);
}

}  // namespace game
