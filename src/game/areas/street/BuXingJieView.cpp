#include "game/areas/street/BuXingJieView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/areas/quests/DiaoLuoManager.h"
#include "game/areas/street/Shops.h"
#include "game/data/DataManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr int kVisitsPerAdvertisement = 3;
constexpr Vec2 kBalloonDrift{-100, -100};

void drift(Node& balloon) {
    const float seconds = 5 + static_cast<float>(chance().below(10)) / 10;
    const Vec2 home = balloon.position();
    balloon.run(forever(sequence(moveTo(seconds, home + kBalloonDrift), moveTo(seconds, home))));
}

void countVisit() {
    DataManager& data = DataManager::getInstance();
    data.setBuXingJieGuangGao(data.getBuXingJieGuangGao() + 1);
    if (data.getBuXingJieGuangGao() < kVisitsPerAdvertisement) return;
    data.setBuXingJieGuangGao(0);
    SDKManager::getInstance().showInterstial();
}

}  // namespace

void BuXingJieView::onRun() {
    Node& street = loadStreet("sp_csb/ditu_buxingjie.csb");
    street.addChild(
        ReaderManager::getActionNodeFromStudio("sp_csb/ditu_buxingjie_ren_animate.csb", ALIGN_NONE, SCALE_NONE, true));
    DiaoLuoManager::getInstance().addDiaoLuo(street);
    for (Node* balloon : ui("qiu").children()) drift(*balloon);
    Node& sails = ui("sp_fz9_1_13");
    sails.run(forever(sequence(rotateTo(10, 180), rotateTo(10, 360), call([&sails] { sails.setRotation(0); }))));
}

bool BuXingJieView::onTouchBegan(const Touch& touch, Event& event) {
    return XinShouManager::getInstance().isRunning() || BgListView::onTouchBegan(touch, event);
}

void BuXingJieView::onTap(const Touch& touch) {
    if (XinShouManager::getInstance().isRunning()) return;
    for (Node* child : getUINode()->children()) {
        if (child->name() == "step" && getIsClickNode(child, touch.location)) return onSeleteScene(*child);
    }
}

void BuXingJieView::onSeleteScene(Node& step) {
    clearEvent(true);
    SoundManager::getInstance().playEffect("dianguanka.mp3");
    EffectManager::getInstance().playToFlatToInit(step);
    ParManager::getInstance().addParticle("particle/guanka/particle_guanka.plist", step);
    EffectManager::getInstance().addZhuanChang();
    step.run(sequence(delay(kShopOpeningSeconds), call([this, tag = step.tag()] {
                          clearEvent(false);
                          if (tag >= 1 && tag <= std::ssize(kShops))
                              openShop(kShops[static_cast<size_t>(tag - 1)].plate);
                          countVisit();
                      })));
}

}  // namespace game
