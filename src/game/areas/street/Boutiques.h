#pragma once

// The clothing boutiques, as the rest of the game reaches them.

#include <string>

namespace game {

/// A clothing boutique, by the number of its name plate.
enum class Boutique {
    None = 0,
    BallGowns = 4,
    Summer = 6,
    Sports = 9,
    Luxury = 10,
    Romantic = 11,
    Shoes = 14,
    Spring = 15,
    Wings = 17
};

/// The picture of the boutique's name plate.
std::string platePicture(Boutique boutique);
/// Opens the boutique over the current screen, in place of any other open place.
void openBoutique(Boutique boutique);
/// Has the open boutique, if there is one, write its price tags anew.
void refreshPriceTags();
/// Opens the dialog that finds boutiques by style.
void openShopFinder();

}  // namespace game
