#pragma once

#include "game/areas/street/Boutiques.h"
#include "game/areas/street/doll/Piece.h"

#include <span>

namespace game {

/// How a boutique's model tries on the items of one category.
struct Fitting {
    /// What the piece takes the place of.
    enum class Covers { Nothing, Top, Bottom, Both };

    std::string_view category;
    /// Its node on the model.
    std::string_view node;
    /// Its file under "sp_zhuangban/", with "{N}" for the item and "{C}" for its colour's position. Empty when the
    /// layout draws it.
    std::string_view picture = {};
    Burst burst = Burst::Short;
    Covers covers = Covers::Nothing;
    /// With this, a tap on the rack must meet a drawn pixel of that file.
    std::string_view tapMask = {};
    /// A second layer, which is the node's name with "_hou": whether it has one, and its file if the layout has none.
    bool hasBack = false;
    std::string_view backPicture = {};
};

/// All that tells one boutique from another.
struct BoutiquePlan {
    Boutique plate;
    /// The word in the names of its layouts.
    std::string_view word;
    std::span<const Fitting> fittings;
};

/// The full path of one of a fitting's files.
std::string fittingFile(std::string_view pattern, int item, int colour = 1);

}  // namespace game
