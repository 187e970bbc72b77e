#pragma once

#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace game {

/// An item on show in a renovation shop. Its stand holds the price "jiage" and the buy button "goumai"; if it comes in
/// colours, also the swatches "yanse" and the picture "icon", whose tag is the chosen colour.
struct Exhibit {
    engine::Node& stand;
    std::string_view category;
    int id;

    std::vector<engine::Node*> swatches() const;
    /// The chosen colour; 0 for an item without colours.
    int colour() const;
    /// The buy button, if the point is on it and she does not own the item in the chosen colour.
    engine::Node* buyButtonAt(engine::Vec2 point) const;

    void showPrice() const;
    /// Tags the swatches with the item's colours, and chooses the first.
    void offerColours() const;
    void choose(const engine::Node& swatch) const;
    /// Shows the item in the chosen colour.
    void showPicture() const;
    /// Ticks the buy button if she owns the item in the chosen colour.
    void showOwned() const;
    /// Buys it in the chosen colour, or opens the dialog that says why not.
    void buy() const;
};

}  // namespace game
