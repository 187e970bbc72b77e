#include "game/data/economy/ItemCard.h"

#include "engine/scene/Sprite.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/WuPinManager.h"

namespace game {

namespace {

/// The colour first, if it has one, then its styles, each on the next place of the strip, as they are drawn.
void showBadges(const Node& strip, int colour, const std::vector<int>& styles) {
    std::vector<std::string> badges;
    if (colour > 0) badges.push_back(swatchPicture(colour));
    for (const int style : styles) badges.push_back(stylePicture(style));
    auto badge = badges.begin();
    for (Node* place : strip.children()) {
        place->setVisible(badge != badges.end());
        if (auto* sprite = place->as<Sprite>(); sprite && place->isVisible()) sprite->setImage(*badge++);
    }
}

}  // namespace

void showItemOnCard(Node& card, std::string_view category, int id, int colour) {
    WuPinManager& goods = WuPinManager::getInstance();
    card.removeChild("icon_png");
    auto& picture = card.add<Sprite>(goods.getWuPinPng_ui(category, id, colour));
    picture.setName("icon_png");
    picture.setPosition(card.size().centre());
    showBadges(card.child("shuxing"), colour, goods.getWuPin(category, id).shuXing);
}

}  // namespace game
