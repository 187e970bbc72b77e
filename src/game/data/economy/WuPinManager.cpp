/*
 * Flattens the catalogue into one record for each item and answers look-ups by category key and
 * number. The constructor fills the records once; picture names then take their pattern from the
 * catalogue and their colour number from the records.
 */
#include "game/data/economy/WuPinManager.h"

#include "game/data/economy/Catalogue.h"

#include <algorithm>
#include <iterator>

namespace game {

void WuPinManager::initWuPin() {
    for (const Category& category : catalogue()) {
        // Numbering starts again in each category, so an id means an item only together with the
        // category key.
        int id = 0;
        for (const Category::Item& item : category.items) {
            records_.push_back({.id = ++id,
                                .name = std::string(category.key),
                                .shop = std::string(category.shop),
                                .jiaGe = item.price,
                                .shuXing = item.styles,
                                .yanSe = item.colours});
        }
    }
}

WUPIN_TYPE* WuPinManager::find(std::string_view name, int id) {
    return findIf([&](const WUPIN_TYPE& item) { return item.id == id && item.name == name; });
}

int WuPinManager::getWuPinYanSeIndex(std::string_view name, int id, int colour) {
    // A missing colour has position 0, which is raised to 1 here, while getWuPinPng_ui passes the
    // 0 on.
    return std::max(1, colourPosition(name, id, colour));
}

std::string WuPinManager::getWuPinPng_ui(std::string_view name, int id, int colour) {
    const auto category = std::ranges::find(catalogue(), name, &Category::key);
    return category == catalogue().end() ? "" : format(category->picture, id, colourPosition(name, id, colour));
}

/// From 1; where a colour is listed twice, its later place counts. 0 when the item does not come in that colour.
int WuPinManager::colourPosition(std::string_view name, int id, int colour) {
    const std::vector<int> colours = getWuPin(name, id).yanSe;
    const auto found = std::find(colours.rbegin(), colours.rend(), colour);
    // Searching from the back makes the distance to rend() a place counted from 1: in {3, 5, 3},
    // colour 3 is met at the last element, three steps from rend(), which gives 3. Without a match
    // the distance is 0.
    return static_cast<int>(std::distance(found, colours.rend()));
}

}  // namespace game
