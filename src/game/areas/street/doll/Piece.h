#pragma once

#include "engine/scene/Node.h"
#include "game/data/DataManager.h"

namespace game {

/// The sparkles with which a piece appears.
enum class Burst { Short, Full, Earrings };

void playBurst(const Node& node, Burst burst);

/// The bag that the layouts draw themselves, as "shoubao".
constexpr int kClutchBag = 1;
/// The luxury dress that has a layer behind her.
constexpr int kDressWithMantle = 2;

/// Shows the figure's ball of that number, if any, and hides the others.
void showBall(const Node& girl, int number, bool effect);

/// Something that is worn or placed: which item it is, and how that is drawn.
struct Piece {
    using Getter = int (DataManager::*)() const;

    Getter item;
    std::string_view node;
    /// Its file, with a place for the item's number, its colour's position, or both. Empty when the layout draws it.
    std::string_view picture = {};
    Burst burst = Burst::Short;
    /// For a piece that comes in colours: its category in the catalogue, and its colour.
    std::string_view category = {};
    Getter colour = nullptr;

    /// The item's number; below 1 there is none.
    int number() const { return (DataManager::getInstance().*item)(); }
    bool isOn() const { return number() >= 1; }
    /// `picture` with its places filled.
    std::string file() const;
    /// Shows or hides its node among the holder's children, with the item's picture, and tells whether it is on.
    bool draw(Node& holder, bool effect) const;
};

}  // namespace game
