/*
 * Fills the pages of the two renovation shops and handles taps on them. The subclasses turn a
 * stand's running number into a category and an item number, and the base class does the rest
 * through Exhibit. build hides stands without an item first, because exhibits() passes on just the
 * visible ones to the later steps. A tap on a swatch or buy button changes the stand, then refresh
 * renews the ticks and notifies the list.
 */
#include "game/areas/home/renovation/ShowroomPages.h"

#include "game/data/economy/Catalogue.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/lists/ListView.h"

namespace game {

namespace {

// These counts split the running numbers into categories, so they must match the items on offer:
// one too few would shift every later item.
constexpr int kWardrobes = 3;
constexpr int kBedsideTables = 3;
constexpr int kRugs = 5;
constexpr std::string_view kRugCategory = "icon_zhuangxiu_ditan";

}  // namespace

void ShowroomPage::build(std::string_view file, Size size) {
    loadCell(file, size);
    for (Node* stand : ui("zhuangxiu").children()) {
        const Exhibit exhibit = exhibitOn(*stand);
        stand->setVisible(WuPinManager::getInstance().find(exhibit.category, exhibit.id) != nullptr);
    }
    // Prices and colours come first: offerColours chooses the first colour, which the pictures and
    // ticks then use.
    addJiaGe();
    addPng();
    addGouMai();
}

void ShowroomPage::addJiaGe() {
    for (const Exhibit& exhibit : exhibits()) {
        exhibit.showPrice();
        exhibit.offerColours();
        // The swatch's tag holds its colour only once offerColours has run.
        for (Node* swatch : exhibit.swatches()) swatch->as<Sprite>()->setImage(swatchPicture(swatch->tag()));
    }
}

void ShowroomPage::addPng() {
    for (const Exhibit& exhibit : exhibits()) showPicture(exhibit);
}

void ShowroomPage::addGouMai() {
    for (const Exhibit& exhibit : exhibits()) exhibit.showOwned();
}

void ShowroomPage::onClick(Vec2 location) {
    for (const Exhibit& exhibit : exhibits()) {
        for (Node* swatch : exhibit.swatches()) {
            if (!getIsClickNode(swatch, location)) continue;
            EffectManager::getInstance().playToFlatToInit(*swatch);
            exhibit.choose(*swatch);
            // The tap changed just the icon's tag, so the picture has to be drawn again, and
            // refresh then checks ownership of the new colour.
            addPng();
            refresh();
        }
        // Gives null for an item already owned, so tapping a ticked button does nothing.
        if (Node* button = exhibit.buyButtonAt(location)) {
            EffectManager::getInstance().playToFlatToInit(*button);
            exhibit.buy();
            refresh();
        }
    }
}

std::vector<Exhibit> ShowroomPage::exhibits() const {
    std::vector<Exhibit> shown;
    for (Node* stand : ui("zhuangxiu").children()) {
        if (stand->isVisible()) shown.push_back(exhibitOn(*stand));
    }
    return shown;
}

void ShowroomPage::refresh() {
    addGouMai();
    // The cast gives null if the page has no list or its list is of another type, and the call is
    // then skipped.
    if (auto* list = dynamic_cast<ListView*>(getListView())) list->changeList();
}

Exhibit ZhuangXiuJiaJuIconView::exhibitOn(Node& stand) const {
    const int number = numberOf(stand);
    if (number <= kWardrobes) return {stand, "icon_zhuangxiu_guizi", number};
    // Stand 5 is past the 3 wardrobes but within 3 + 3, so it shows bedside table 5 - 3 = 2. Stand
    // 7 becomes item 7 - 3 - 3 = 1 of the last category.
    if (number <= kWardrobes + kBedsideTables) return {stand, "icon_zhuangxiu_chuangtougui", number - kWardrobes};
    return {stand, "icon_zhuangxiu_jiazi", number - kWardrobes - kBedsideTables};
}

Exhibit ZhuangXiuZhuangShiIconView::exhibitOn(Node& stand) const {
    const int number = numberOf(stand);
    if (number <= kRugs) return {stand, kRugCategory, number};
    // Stand 6 follows the 5 rugs and so shows lamp 1.
    return {stand, "icon_zhuangxiu_deng", number - kRugs};
}

// Replaces the catalogue picture with one named by kind and number; the chosen colour plays no
// part.
void ZhuangXiuZhuangShiIconView::showPicture(const Exhibit& exhibit) const {
    const std::string_view kind = exhibit.category == kRugCategory ? "ditang" : "qiangdeng";
    exhibit.stand.child<Sprite>("icon").setImage(format("sp_jia_zhuangshi/ui/sp_{}_ui{}.png", kind, exhibit.id));
}

}  // namespace game
