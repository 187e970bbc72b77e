#pragma once

#include "engine/base/Format.h"

#include <string_view>
#include <vector>

namespace game {

/// One kind of goods, as the catalogue lists it.
struct Category {
    struct Item {
        int price;
        std::vector<int> styles;
        std::vector<int> colours;
    };

    std::string_view key;
    std::string_view shop;
    /// The list picture, with places for the item's number and its colour's position; empty when there is none.
    std::string_view picture;
    /// Numbered from 1.
    std::vector<Item> items;
};

/// Everything that the game sells.
const std::vector<Category>& catalogue();

/// The swatch of one of the eleven colours.
inline std::string swatchPicture(int colour) { return engine::format("sp_shangdian/yanse/yanse{}.png", colour); }
/// The badge of one of the twenty styles.
inline std::string stylePicture(int style) {
    return engine::format("sp_shangdian/sp_shuxingtubiao/shuxing{}.png", style);
}

}  // namespace game
