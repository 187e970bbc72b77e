#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// A trophy, and its place on the shelf; (0, 0) before it has one.
struct TROPHY_TYPE {
    int id = 0;
    int x = 0;
    int y = 0;
    bool open = false;  ///< won
};

/// The nine trophies.
class TrophyManager : public Singleton<TrophyManager>, public Records<TROPHY_TYPE> {
public:
    TrophyManager() { appendNumbered(kTrophies); }

    /// The trophy that has been won but not yet announced; 0 for none.
    GAME_PROPERTY(int, NewOpenTrophy);

    /// A copy of that trophy; one that is not won when there is no such trophy.
    TROPHY_TYPE getTrophy(int id) { return copyOf(find(id), {id}); }
    /// Wins a trophy that was not won before.
    void openTrophy(int id);
    /// Remembers where the trophy stands.
    void changeTrophyPosition(int id, int x, int y);
    /// Announces the trophy that waits for it, and tells whether there was one.
    bool getIsNewOpenTrophy();

private:
    static constexpr int kTrophies = 9;
};

}  // namespace game
