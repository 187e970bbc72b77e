/*
 * Gives other code the boutiques by number, so that it needs none of their view classes. An opened
 * boutique becomes the place in Main2Layer, where refreshPriceTags later looks for it.
 */
#include "game/areas/street/Boutiques.h"

#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/street/boutiques/BoutiqueViews.h"
#include "game/areas/street/finder/ChaZhaoView.h"

namespace game {

std::string platePicture(Boutique boutique) {
    // Boutique::Shoes gives mingzi14.png.
    return format("sp_shangdian/mingzi/mingzi{}.png", static_cast<int>(boutique));
}

// A number without a case, such as plate 16, opens nothing; openShop deals with that one before it
// gets here.
void openBoutique(Boutique boutique) {
    Main2Layer& places = Main2Layer::getInstance();
    switch (boutique) {
        case Boutique::Romantic: return places.addUINode(make<BuXingJieLangManView>(), true);
        case Boutique::Summer: return places.addUINode(make<BuXingJieLiangShuangView>(), true);
        case Boutique::Sports: return places.addUINode(make<BuXingJieYunDongView>(), true);
        case Boutique::Spring: return places.addUINode(make<BuXingJieChunGuNiangView>(), true);
        case Boutique::BallGowns: return places.addUINode(make<BuXingJieWuHuiView>(), true);
        case Boutique::Shoes: return places.addUINode(make<BuXingJieXieView>(), true);
        case Boutique::Luxury: return places.addUINode(make<BuXingJieSheChiPinView>(), true);
        case Boutique::Wings: return places.addUINode(make<BuXingJieChiBangView>(), true);
        case Boutique::None: return;
    }
}

void refreshPriceTags() {
    Node* place = Main2Layer::getInstance().getUINode();
    // The open place can be missing or be something other than a boutique, and then nothing is
    // written.
    if (auto* boutique = place ? place->as<BuXingJieGouMaiView>() : nullptr) boutique->addJiaGe();
}

void openShopFinder() { UiLayer::getInstance().addSUI(make<ChaZhaoView>()); }

}  // namespace game
