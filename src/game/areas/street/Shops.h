#pragma once

#include "game/areas/street/Boutiques.h"

#include <array>
#include <string_view>

namespace game {

/// A shop of the street.
struct Shop {
    std::string_view key;  ///< its area in the catalogue
    Boutique plate;
};

/// The jewellery shop's name plate. It is numbered with the boutiques' plates.
constexpr Boutique kJewelleryPlate{16};

/// The shops, in the order of their entrances' tags.
constexpr std::array<Shop, 9> kShops{{
    {"buxingjie_langman", Boutique::Romantic},
    {"buxingjie_liangshuang", Boutique::Summer},
    {"buxingjie_yundong", Boutique::Sports},
    {"buxingjie_chunguniang", Boutique::Spring},
    {"buxingjie_wuhui", Boutique::BallGowns},
    {"buxingjie_xie", Boutique::Shoes},
    {"buxingjie_shechipin", Boutique::Luxury},
    {"buxingjie_shoushi", kJewelleryPlate},
    {"buxingjie_chibang", Boutique::Wings},
}};

/// A shop opens this long after the tap, when the black curtain is down.
constexpr float kShopOpeningSeconds = 1;

/// Now and then, has the girl say how she likes what she is trying on.
void remarkOnTryingOn();

/// Opens the shop of that plate over the current screen.
void openShop(Boutique plate);

}  // namespace game
