#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// A collectible card.
struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    bool open = false;  ///< unlocked
};

/// The twelve cards of the album.
class CollectionManager : public Singleton<CollectionManager>, public Records<COLLECT_TYPE> {
public:
    CollectionManager() { initCollect(); }

    /// A copy of that card; a locked one without value when there is no such card.
    COLLECT_TYPE getCollect(int id) { return copyOf(find(id), {id}); }
    /// Hears of every choice in a list or a tool tray. In this game none of them wins a card.
    void openCollect() {}

private:
    static constexpr int kCards = 12;

    void initCollect() {
        for (int id = 1; id <= kCards; ++id) records_.push_back({.id = id, .value = 5 + 100 * (id - 1)});
    }
};

}  // namespace game
