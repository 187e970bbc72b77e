#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// One item of the catalogue.
struct WUPIN_TYPE {
    int id = 0;                ///< its number within its category, from 1
    std::string name;          ///< the category's key
    std::string shop;          ///< the key of the area that sells it
    int jiaGe = 0;             ///< the full price
    bool banJia = false;       ///< on sale, at half price
    bool shangXin = false;     ///< new stock
    bool shouWan = false;      ///< sold out
    std::vector<int> shuXing;  ///< its styles
    std::vector<int> yanSe;    ///< its colours, in the order of its pictures

    /// What it costs today.
    int price() const { return banJia ? jiaGe / 2 : jiaGe; }
};

/// The item catalogue. Shop events set and clear the flags of its rows in place.
class WuPinManager : public Singleton<WuPinManager>, public Records<WUPIN_TYPE> {
public:
    WuPinManager() { initWuPin(); }

    /// The row itself; none when there is none.
    WUPIN_TYPE* find(std::string_view name, int id);
    /// A copy of the row; an empty one when there is none.
    WUPIN_TYPE getWuPin(std::string_view name, int id) { return copyOf(find(name, id)); }
    /// The number of the item's pictures in that colour (its last place in the list); 1 for a colour it does not come
    /// in.
    int getWuPinYanSeIndex(std::string_view name, int id, int colour);
    /// The item's picture for lists; empty for the flower shop's and the make-up studio's goods.
    std::string getWuPinPng_ui(std::string_view name, int id, int colour);

private:
    void initWuPin();
    int colourPosition(std::string_view name, int id, int colour);
};

/// Records of which there is one for every item of the catalogue in each of its colours, or in colour 0 without any.
template <class Record>
class ItemRecords : public Records<Record> {
public:
    /// The record itself; none when there is none.
    Record* find(std::string_view name, int id, int colour) {
        return this->findIf(
            [&](const Record& item) { return item.id == id && item.yanSe == colour && item.name == name; });
    }

protected:
    void appendCatalogue() {
        for (const WUPIN_TYPE& item : WuPinManager::getInstance()) {
            if (item.yanSe.empty()) this->records_.push_back({item.id, item.name, 0});
            for (const int colour : item.yanSe) this->records_.push_back({item.id, item.name, colour});
        }
    }
};

}  // namespace game
