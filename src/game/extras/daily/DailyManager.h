#pragma once

#include "game/Basics.h"
#include "game/data/Records.h"

namespace game {

/// A day of the reward calendar.
struct DAILY_TYPE {
    int day = 0;
    bool open = false;  ///< claimed
};

/// A calendar of seven rewards, of which one can be claimed each day.
class DailyManager : public Singleton<DailyManager>, public Records<DAILY_TYPE> {
public:
    DailyManager() { initDaily(); }

    /// The day of the month of the last claim; 0 before the first.
    GAME_PROPERTY(int, DailyTime);

    /// Begins the week again, with nothing claimed.
    void initDaily();
    /// Marks that day as claimed.
    void openDaily(int day);
    /// Claims the next day, unless one was claimed today, and tells whether it did.
    bool openDailyView();
};

}  // namespace game
