#pragma once

#include "game/data/economy/WuPinManager.h"

namespace game {

/// Whether one item in one colour is a favourite.
struct SHOUCANG_TYPE {
    int id = 0;             ///< the item's number within its category
    std::string name;       ///< the category's key
    int yanSe = 0;          ///< the colour; 0 for an item without colours
    bool shouCang = false;  ///< a favourite
};

/// The player's favourites.
class ShouCangManager : public Singleton<ShouCangManager>, public ItemRecords<SHOUCANG_TYPE> {
public:
    ShouCangManager() { initShouCang(); }

    /// A copy of the record; an empty one when there is none.
    SHOUCANG_TYPE getShouCang(std::string_view name, int id, int colour) { return copyOf(find(name, id, colour)); }
    /// Makes the item in that colour a favourite.
    void addShouCang(std::string_view name, int id, int colour);
    /// Takes it off the list.
    void removeShouCang(std::string_view name, int id, int colour);

private:
    void initShouCang() { appendCatalogue(); }
};

}  // namespace game
