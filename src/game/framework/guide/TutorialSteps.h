#pragma once

// The steps of the four tutorials, in one numbering. Each is named for what it points at.

namespace game {

/// The main tutorial: one task from start to finish, then a first case.
enum MainStep : int {
    kStepWelcome = 0,
    kStepOpenTask,
    kStepTaskStyles,
    kStepGoShopping,
    kStepOpenFinder,
    kStepPickShop,
    kStepPickItem,
    kStepBuyItem,
    kStepAddFavourite,
    kStepLeaveShop,
    kStepOpenFavourites,
    kStepCloseFavourites,
    kStepGoHome,
    kStepTapPet,
    kStepWearItem,
    kStepCloseWardrobe,
    kStepReopenTask,
    kStepStartShow,
    kStepOpenCase,
    kStepAcceptCase,
    kStepPickUpClue,
    kStepCloseClue,
    kStepOpenTitles,
    kStepCloseTitles,
    kTutorialDone,
};

/// The ice-cream game's tutorial.
enum IceCreamStep : int {
    kIceCreamUnseen = 25,
    kIceCreamCup,
    kIceCreamScoop,
    kIceCreamSauce,
    kIceCreamBiscuit,
    kIceCreamDone
};

/// The hamburger game's tutorial.
enum BurgerStep : int {
    kBurgerUnseen = 31,
    kBurgerBun,
    kBurgerVegetable,
    kBurgerMeat,
    kBurgerSauce,
    kBurgerDrink,
    kBurgerDone
};

/// The garden's tutorial.
enum GardenStep : int { kGardenUnseen = 38, kGardenGoHome, kGardenDoor, kGardenFlowerShop, kGardenDone };

}  // namespace game
