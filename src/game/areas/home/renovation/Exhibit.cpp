/*
 * Reads and updates one shop stand, using the scene nodes themselves as its memory. The chosen
 * colour lives in the tag of "icon", and the buy button's opacity records whether that colour is
 * owned. offerColours must therefore run before anything that depends on the colour, and showOwned
 * after each change of colour or purchase.
 */
#include "game/areas/home/renovation/Exhibit.h"

#include "game/data/economy/GouMaiManager.h"
#include "game/framework/views/BaseView.h"

namespace game {

namespace {

/// The tick's place on the buy button, which is narrower where it shares the stand with swatches.
constexpr Vec2 kTickOnNarrowButton{47, 25};
constexpr Vec2 kTickOnWideButton{60, 25};

}  // namespace

std::vector<Node*> Exhibit::swatches() const {
    std::vector<Node*> found;
    for (Node* child : stand.children()) {
        if (child->name() == "yanse") found.push_back(child);
    }
    return found;
}

// Without swatches the icon is not looked up, so such a stand needs none.
int Exhibit::colour() const { return swatches().empty() ? 0 : stand.child("icon").tag(); }

Node* Exhibit::buyButtonAt(Vec2 point) const {
    Node& button = stand.child("goumai");
    return BaseView::getIsClickNode(&button, point) && button.opacity() == kAvailableOpacity ? &button : nullptr;
}

void Exhibit::showPrice() const {
    const int price = WuPinManager::getInstance().getWuPin(category, id).jiaGe;
    stand.child("jiage").firstChild<Label>().setText(std::to_string(price));
}

void Exhibit::offerColours() const {
    const std::vector<int> colours = WuPinManager::getInstance().getWuPin(category, id).yanSe;
    const std::vector<Node*> places = swatches();
    // at() throws if the item has fewer colours than the stand has swatches; surplus colours are
    // not offered.
    for (size_t index = 0; index < places.size(); ++index) places[index]->setTag(colours.at(index));
    if (!places.empty()) choose(*places.front());
}

// Changes the tag alone; picture and tick stay as they were until showPicture and showOwned run.
void Exhibit::choose(const Node& swatch) const { stand.child("icon").setTag(swatch.tag()); }

void Exhibit::showPicture() const {
    stand.child<Sprite>("icon").setImage(WuPinManager::getInstance().getWuPinPng_ui(category, id, colour()));
}

void Exhibit::showOwned() const {
    const bool owned = GouMaiManager::getInstance().getGouMai(category, id, colour()).open;
    Node& button = stand.child("goumai");
    // Removes the earlier tick, so that repeated calls neither stack ticks nor leave one on a
    // colour not owned.
    button.removeAllChildren();
    // buyButtonAt reads this opacity and ignores the button of an owned item.
    button.setOpacity(owned ? kOwnedOpacity : kAvailableOpacity);
    if (!owned) return;
    button.add<Sprite>("sp_shangdian/sp_10shoushi/gouwucheduigou.png")
        .setPosition(swatches().empty() ? kTickOnWideButton : kTickOnNarrowButton);
}

void Exhibit::buy() const { GouMaiManager::getInstance().addGouMai(category, id, colour(), &stand.child("goumai")); }

}  // namespace game
