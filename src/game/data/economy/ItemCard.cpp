#include "game/data/economy/ItemCard.h"

#include "engine/scene/Sprite.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/WuPinManager.h"

namespace game {

namespace {

constexpr Size kBadgeSize{42, 42};
/// Furniture's pictures are larger than this, because its shops show them too.
constexpr float kPictureWidth = 120;

void showBadges(const Node& strip, int colour, const std::vector<int>& styles) {
    std::vector<std::string> badges;
    if (colour > 0) badges.push_back(swatchPicture(colour));
    for (const int style : styles) badges.push_back(stylePicture(style));
    auto badge = badges.begin();
    for (Node* place : strip.children()) {
        place->setVisible(badge != badges.end());
        if (auto* sprite = place->as<Sprite>(); sprite && place->isVisible()) sprite->setImage(*badge++);
        place->stretchTo(kBadgeSize);
    }
}

}  // namespace

void showItemOnCard(Node& card, std::string_view category, int id, int colour) {
    WuPinManager& goods = WuPinManager::getInstance();
    card.removeChild("icon_png");
    auto& picture = card.add<Sprite>(goods.getWuPinPng_ui(category, id, colour));
    picture.setName("icon_png");
    if (picture.size().width > kPictureWidth) picture.setScale(kPictureWidth / picture.size().width);
    picture.setPosition(card.size().centre());
    showBadges(card.child("shuxing"), colour, goods.getWuPin(category, id).shuXing);
}

}  // namespace game
