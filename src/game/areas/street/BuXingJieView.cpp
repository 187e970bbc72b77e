/*
 * Sets up the shopping street and turns a tapped entrance into a shop, while ShopStreetView
 * handles the tap and the delay.
 */
#include "game/areas/street/BuXingJieView.h"

#include "game/areas/street/Shops.h"
#include "game/data/DataManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

void BuXingJieView::onRun() {
    loadShopStreet("sp_csb/ditu_buxingjie.csb");
    Node& sails = ui("sp_fz9_1_13");
    sails.run(forever(rotateBy(20, 360)));
}

bool BuXingJieView::onTouchBegan(const Touch& touch, Event& event) {
    // Claims the touch during the tutorial, without scrolling; onTap then ignores it.
    return XinShouManager::getInstance().isRunning() || BgListView::onTouchBegan(touch, event);
}

void BuXingJieView::onTap(const Touch& touch) {
    if (!XinShouManager::getInstance().isRunning()) ShopStreetView::onTap(touch);
}

void BuXingJieView::enterShop(int tag) {
    // Tags count from 1, so tag 8 opens kShops[7], the jewellery shop.
    if (tag >= 1 && tag <= std::ssize(kShops)) openShop(kShops[static_cast<size_t>(tag - 1)].plate);
    DataManager& data = DataManager::getInstance();
    data.setBuXingJieGuangGao(countVisit(data.getBuXingJieGuangGao()));
}

}  // namespace game
