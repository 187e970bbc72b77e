#include "game/areas/street/Shops.h"

#include "game/app/layers/Main2Layer.h"
#include "game/areas/street/salons/BuXingJieShouShiView.h"

namespace game {

void openShop(Boutique plate) {
    if (plate != kJewelleryPlate) return openBoutique(plate);
    auto& shop = make<BuXingJieShouShiView>();
    Main2Layer::getInstance().addUINode(shop, true);
    shop.setName("buxingjie_shoushi");
}

}  // namespace game
