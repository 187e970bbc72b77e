#pragma once

#include "game/areas/street/ShopStreetView.h"

namespace game {

/// The renovation street: four shops that sell what goes into the home.
class ZhuangXiuView final : public ShopStreetView {
public:
    void onRun() override { loadShopStreet("sp_csb/ditu_zhuangxiu.csb"); }

private:
    void enterShop(int tag) override;
};

}  // namespace game
