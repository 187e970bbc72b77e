#pragma once

#include "engine/scene/Node.h"
#include "game/data/economy/WuPinManager.h"

namespace game {

/// Whether the player owns one item in one colour.
struct GOUMAI_TYPE {
    int id = 0;         ///< the item's number within its category
    std::string name;   ///< the category's key
    int yanSe = 0;      ///< the colour; 0 for an item without colours
    bool open = false;  ///< owned
    int shuLiang = 0;   ///< uses left
};

/// Knows what the player owns, and is the one way to buy anything.
class GouMaiManager : public Singleton<GouMaiManager>, public ItemRecords<GOUMAI_TYPE> {
public:
    GouMaiManager() { initGouMai(); }

    /// A copy of the record; an empty one when there is none.
    GOUMAI_TYPE getGouMai(std::string_view name, int id, int colour) { return copyOf(find(name, id, colour)); }
    /// Buys the item, or opens the dialog that says why not. The money flies to the node, if there is one. What has
    /// no record, such as an item in a colour that it does not come in, is neither sold nor paid for.
    void addGouMai(std::string_view name, int id, int colour, const Node* node);
    /// Gives the item for nothing.
    void addGouMaiSong(std::string_view name, int id, int colour);
    /// Uses the item once; with its last use it is gone.
    void removeGouMai(std::string_view name, int id, int colour);

private:
    void initGouMai() { appendCatalogue(); }
};

}  // namespace game
