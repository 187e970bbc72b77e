#include "game/areas/street/Boutiques.h"

#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/XinXiLayer.h"

namespace game {

std::string platePicture(Boutique boutique) {
    return format("sp_shangdian/mingzi/mingzi{}.png", static_cast<int>(boutique));
}

void openBoutique(Boutique) {}

void refreshPriceTags() {}

void openShopFinder() { XinXiLayer::bar().clearClickEffect(); }

}  // namespace game
