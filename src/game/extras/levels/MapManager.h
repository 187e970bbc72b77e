#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// A place on the level map.
struct MAP_TYPE {
    int id = 0;
    bool open = false;     ///< it can be selected
    bool buyOpen = false;  ///< it has been bought
};

/// The ten places of the level map.
class MapManager : public Singleton<MapManager>, public Records<MAP_TYPE> {
public:
    MapManager() { appendNumbered(kMaps); }

    /// The map that was opened last.
    GAME_PROPERTY(int, NewOpenMap);
    /// The map that was selected last.
    GAME_PROPERTY(int, CurrentMap);

    /// A copy of that map; a closed one when there is no such map.
    MAP_TYPE getMap(int id) { return copyOf(find(id), {id}); }
    /// Opens a map that is still closed.
    void openMap(int id);
    /// Marks an open map as bought.
    void openBuyMap(int id);

private:
    static constexpr int kMaps = 10;
};

}  // namespace game
