/*
 * Fills a new parent node with what can be picked up on this visit: the case's clue if this screen
 * holds it, and in the streets sometimes a money bag. The drops are made first and given their x
 * afterwards, in one pass over the parent's children. The tutorial takes a path of its own, with
 * the clue in the middle.
 */
#include "game/areas/quests/DiaoLuoManager.h"

#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/quests/cases/DiaoLuoView.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

/// Drops lie on the pavement, just above the HUD's main bar, and away from both ends of the screen.
constexpr float kGround = 105;
constexpr float kLeftMargin = 500;
constexpr float kBothMargins = 800;
constexpr int kVisitsPerMoneyBag = 4;

// Needs an accepted case. A town case has its clue in the streets, which pass None, and a boutique
// case only in the shop whose number it drew.
bool holdsClue(Boutique shop) {
    const ZhenTanManager& detective = ZhenTanManager::getInstance();
    if (detective.getLeiXing() <= ZhenTanManager::kNoCase || !detective.getLingQu()) return false;
    return shop ==
           (detective.getLeiXing() == ZhenTanManager::kTownCase ? Boutique::None : Boutique{detective.getShangDian()});
}

void addDrop(Node& drops, std::string_view picture, int tag) {
    auto& drop = drops.add<DiaoLuoView>();
    drop.addIcon(picture);
    drop.setTag(tag);
    drop.setY(kGround + drop.size().height / 2);
}

}  // namespace

void DiaoLuoManager::addDiaoLuo(Node& root, Boutique shop) {
    const float width = root.child("end").position().x - root.child("start").position().x;
    Node& drops = root.add<Node>();
    const ZhenTanManager& detective = ZhenTanManager::getInstance();
    if (holdsClue(shop)) addDrop(drops, detective.propPicture(), detective.getDaoJu());

    if (XinShouManager::getInstance().isAt(kStepAcceptCase)) {
        for (Node* clue : drops.children()) {
            clue->setX(drops.toLocal(windowSize().centre()).x);
            clue->run(after(0.1f, [clue] { XinShouManager::getInstance().advanceFrom(kStepAcceptCase, clue); }));
        }
        // Leaving here keeps the money bag and the random places out of the tutorial.
        return;
    }
    if (shop == Boutique::None && chance().below(kVisitsPerMoneyBag) == 0) {
        addDrop(drops, "sp_jia_zhuangshi/jia_ui/souxundaoju/qiandai.png", DiaoLuoView::kMoneyBag);
    }
    for (Node* drop : drops.children()) {
        // With a width of 3000, below(2200) gives 0 to 2199, so x runs from 500 to 2699. The width
        // must exceed 800.
        drop->setX(kLeftMargin + static_cast<float>(chance().below(static_cast<int>(width - kBothMargins))));
    }
}

}  // namespace game
