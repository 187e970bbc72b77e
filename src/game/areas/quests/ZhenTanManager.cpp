/*
 * Runs the life of a case: a repeating 60 s timer draws one while there is none, addDaoJu counts
 * the finds, and clearCase brings back the empty state that lets the timer draw again. Experience
 * and rank are kept apart from the case and survive its clearing. Drawing and clearing change
 * memory only, so a caller that wants the result kept must write it, whereas addDaoJu and
 * addJingYan write for themselves.
 */
#include "game/areas/quests/ZhenTanManager.h"

#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/street/Boutiques.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/economy/LevelEffects.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr float kSecondsBetweenCases = 60;
constexpr int kProps = 6;
constexpr int kClients = 12;
constexpr int kFewestToCollect = 4;
constexpr int kMostToCollect = 8;
constexpr int kTopRank = 5;

constexpr Boutique kHidingPlaces[] = {Boutique::Romantic,  Boutique::Summer, Boutique::Sports, Boutique::Spring,
                                      Boutique::BallGowns, Boutique::Shoes,  Boutique::Luxury, Boutique::Wings};

}  // namespace

void ZhenTanManager::addZhenTanChuFaQi() {
    if (XinShouManager::getInstance().getXinShouIndex() <= kStepOpenCase && getLeiXing() == kNoCase) drawCase(true);
    runningScene().run(after(kSecondsBetweenCases, [this] {
        if (getLeiXing() == kNoCase) drawCase(false);
        addZhenTanChuFaQi();
    }));
}

void ZhenTanManager::drawCase(bool forTutorial) {
    // Cleared first, so that the count and the acceptance of an earlier case cannot carry over.
    clearCase();
    setDaoJu(chance().from(1, kProps));
    setLeiXing(forTutorial ? kTownCase : chance().from(kTownCase, kBoutiqueCase));
    // Reads the kind set just above, so the order matters: a town case needs 4 to 8 props, a
    // boutique case 1.
    setShuLiang(getLeiXing() == kTownCase ? chance().from(kFewestToCollect, kMostToCollect) : 1);
    setShangDian(
        static_cast<int>(forTutorial ? Boutique::Summer : kHidingPlaces[chance().below(std::ssize(kHidingPlaces))]));
    setMingZi(chance().from(1, kClients));
    XinXiLayer::tasks().changeInfo();
}

void ZhenTanManager::clearCase() {
    setDaoJu(0);
    setShuLiang(0);
    setCurrentShuLiang(0);
    setLeiXing(kNoCase);
    setShangDian(0);
    setMingZi(0);
    setLingQu(false);
}

void ZhenTanManager::addDaoJu() {
    setCurrentShuLiang(saturatedSum(getCurrentShuLiang(), 1));
    LocalManager::getInstance().writeLocal_ZhenTanRenWu();
}

void ZhenTanManager::addJingYan(int points) {
    sendExperience("ui/lan_texture.plist", &XinXiLayer::tasks().ui("zhentan_renwu"), &XinXiLayer::card().ui("zhentan"));
    setJingYan(std::min(saturatedSum(getJingYan(), points), kLevelExperience));
    // Surplus points are dropped: at 95, another 10 are capped at 100, which raises the rank and
    // restarts at 0. At rank 5 the value stays at 100.
    if (getJingYan() == kLevelExperience && getLevel() < kTopRank) {
        setJingYan(0);
        setLevel(getLevel() + 1);
        if (auto* badge = showLevelNotice("sp_csb/zhentan_dedao.csb", "zhentan", 2.5f, 2.2f).as<Sprite>()) {
            // The rank has already gone up here, so the badge is that of the new one.
            badge->setImage(format("sp_jia_zhuangshi/jia_ui/zhentanjindu/zhentantubiao_dengji{}.png", getLevel()));
        }
    }
    LocalManager::getInstance().writeLocal_ZhenTan();
}

}  // namespace game
