/*
 * Opens a shop of the street by its plate, and plays the girl's remarks.
 */
#include "game/areas/street/Shops.h"

#include "game/app/layers/Main2Layer.h"
#include "game/areas/street/salons/BuXingJieShouShiView.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

void remarkOnTryingOn() {
    constexpr int kTriesPerRemark = 3;
    // About one try in three gets past this, and then either sound is as likely.
    if (chance().below(kTriesPerRemark) != 0) return;
    SoundManager::getInstance().playEffect(chance().below(2) == 1 ? "sp_shangdian/good.mp3"
                                                                  : "sp_shangdian/kaixin.mp3");
}

void openShop(Boutique plate) {
    // Plate 16 is no enumerator of Boutique, so openBoutique has no case for it.
    if (plate != kJewelleryPlate) return openBoutique(plate);
    auto& shop = make<BuXingJieShouShiView>();
    Main2Layer::getInstance().addUINode(shop, true);
    shop.setName("buxingjie_shoushi");
}

}  // namespace game
