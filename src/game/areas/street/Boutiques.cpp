#include "game/areas/street/Boutiques.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/street/finder/ChaZhaoView.h"

namespace game {

std::string platePicture(Boutique boutique) {
    return format("sp_shangdian/mingzi/mingzi{}.png", static_cast<int>(boutique));
}

void openBoutique(Boutique) {}

void refreshPriceTags() {}

void openShopFinder() { UiLayer::getInstance().addSUI(make<ChaZhaoView>()); }

}  // namespace game
