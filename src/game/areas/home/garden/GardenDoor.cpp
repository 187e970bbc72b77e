/*
 * Checks the player's level and puts up one of two views: at level 1 the notice goes to UiLayer
 * and the garden is not built, while from level 2 on a new garden goes onto Main2Layer.
 */
#include "game/areas/home/garden/GardenDoor.h"

#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/home/garden/HuaYuanMeiKaiQiView.h"
#include "game/areas/home/garden/HuaYuanView.h"
#include "game/data/economy/DengJiManager.h"

namespace game {

void openGardenDoor() {
    constexpr int kOpeningLevel = 2;
    if (DengJiManager::getInstance().getLevel() < kOpeningLevel) {
        return UiLayer::getInstance().addSUI(make<HuaYuanMeiKaiQiView>());
    }
    auto& garden = make<HuaYuanView>();
    garden.setName("jia_huayuan");
    Main2Layer::getInstance().addUINode(garden, true);
}

}  // namespace game
