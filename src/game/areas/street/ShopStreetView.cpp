/*
 * Builds a street and carries a tap through to its shop: onTap finds the entrance, onSeleteScene
 * plays its effects, and enterShop, which the derived class supplies, opens the shop once the
 * delay is over.
 */
#include "game/areas/street/ShopStreetView.h"

#include "game/app/host/SDKManager.h"
#include "game/areas/quests/DiaoLuoManager.h"
#include "game/areas/street/Shops.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr int kVisitsPerAdvertisement = 3;
constexpr Vec2 kBalloonDrift{-100, -100};

void drift(Node& balloon) {
    // A leg takes 5 to 5.9 seconds, picked for each balloon so that they drift out of step.
    const float seconds = 5 + static_cast<float>(chance().below(10)) / 10;
    const Vec2 home = balloon.position();
    balloon.run(forever(sequence(moveTo(seconds, home + kBalloonDrift), moveTo(seconds, home))));
}

}  // namespace

void ShopStreetView::loadShopStreet(std::string_view file) {
    Node& street = loadStreet(file);
    street.addChild(
        ReaderManager::getActionNodeFromStudio("sp_csb/ditu_buxingjie_ren_animate.csb", ALIGN_NONE, SCALE_NONE, true));
    DiaoLuoManager::getInstance().addDiaoLuo(street);
    for (Node* balloon : ui("qiu").children()) drift(*balloon);
}

void ShopStreetView::onTap(const Touch& touch) {
    for (Node* child : getUINode()->children()) {
        // Only the first entrance hit opens, even where two overlap.
        if (child->name() == "step" && getIsClickNode(child, touch.location)) return onSeleteScene(*child);
    }
}

void ShopStreetView::onSeleteScene(Node& step) {
    // Touches stay off until the delay is over, so that a second tap cannot open another shop.
    clearEvent(true);
    SoundManager::getInstance().playEffect("dianguanka.mp3");
    EffectManager::getInstance().playToFlatToInit(step);
    ParManager::getInstance().addParticle("particle/guanka/particle_guanka.plist", step);
    if (drawsCurtain(step.tag())) EffectManager::getInstance().addZhuanChang();
    step.run(after(kShopOpeningSeconds, [this, tag = step.tag()] {
        clearEvent(false);
        enterShop(tag);
    }));
}

// Starting from 0, visits give 1, then 2, and the third shows the advertisement and gives 0. The
// caller has to store the result.
int ShopStreetView::countVisit(int visits) {
    if (visits + 1 < kVisitsPerAdvertisement) return visits + 1;
    SDKManager::getInstance().showInterstial();
    return 0;
}

}  // namespace game
