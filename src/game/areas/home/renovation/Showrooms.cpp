/*
 * Runs a shop whose stands all lie in one layout, from filling the stands to handling taps. Each
 * stand names its own item, so an Exhibit can be rebuilt from the node whenever it is needed. A
 * press is remembered as the click node, and its release buys or chooses a colour before addGouMai
 * redraws the stands.
 */
#include "game/areas/home/renovation/Showrooms.h"

#include "game/data/economy/Catalogue.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kSwatchScale = 0.9f;

// The layout must give each stand its category as name and its item number as tag.
Exhibit exhibitOn(Node& stand) { return {stand, stand.name(), stand.tag()}; }

}  // namespace

void ShowroomView::open(std::string_view background, std::string_view layout) {
    loadBackground(background);
    loadUI(layout, ALIGN_CENTER, SCALE_FIT);
    addJiaGe();
    addGouMai();
}

// Meant to run once per layout: a second call would add another sprite to each swatch and return
// to the first colour.
void ShowroomView::addJiaGe() {
    for (const Exhibit& exhibit : exhibits()) {
        exhibit.showPrice();
        exhibit.offerColours();
        for (Node* swatch : exhibit.swatches()) {
            auto& paint = swatch->add<Sprite>(swatchPicture(swatch->tag()));
            paint.setPosition(swatch->size().centre());
            paint.setScale(kSwatchScale);
        }
    }
}

void ShowroomView::addGouMai() {
    for (const Exhibit& exhibit : exhibits()) {
        // Colour 0 means no swatches, and the stand keeps the picture from its layout.
        if (exhibit.colour() > 0) exhibit.showPicture();
        exhibit.showOwned();
    }
}

bool ShowroomView::onTouchBegan(const Touch& touch, Event&) {
    // Stops at the first stand that is hit; the button is tried before the swatches.
    return std::ranges::any_of(exhibits(), [&](const Exhibit& exhibit) {
        setClickNode(exhibit.buyButtonAt(touch.location));
        return getClickNode() || pressFirstAmong(touch, exhibit.swatches());
    });
}

void ShowroomView::onTouchEnded(const Touch&, Event&) {
    Node* tapped = getClickNode();
    if (!tapped) return;
    EffectManager::getInstance().playToFlatToInit(*tapped);
    // Buttons and swatches are direct children of their stand, so the parent identifies the item.
    const Exhibit exhibit = exhibitOn(*tapped->parent());
    if (pressed("goumai")) {
        exhibit.buy();
    } else {
        SoundManager::getInstance().playClickToolDouDou();
        exhibit.choose(*tapped);
    }
    addGouMai();
}

std::vector<Exhibit> ShowroomView::exhibits() const {
    std::vector<Exhibit> all;
    for (Node* stand : ui("goumai").children()) all.push_back(exhibitOn(*stand));
    return all;
}

}  // namespace game
