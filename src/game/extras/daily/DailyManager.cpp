/*
 * Keeps the claims of a seven-day calendar. A claim goes through openDailyView, which checks the
 * date, picks the first unclaimed day and leaves marking and saving to openDaily.
 */
#include "game/extras/daily/DailyManager.h"

#include "game/data/LocalManager.h"

namespace game {

namespace {
constexpr int kDays = 7;
}

void DailyManager::initDaily() {
    records_.clear();
    appendNumbered(kDays);
}

void DailyManager::openDaily(int day) {
    DAILY_TYPE* record = findIf([day](const DAILY_TYPE& each) { return each.day == day; });
    if (!record || record->open) return;
    record->open = true;
    LocalManager::getInstance().writeLocal_Daily();
}

bool DailyManager::openDailyView() {
    if (getDailyTime() == dayOfMonth()) return false;
    // A full week has to be cleared first: the search below dereferences its result and so needs
    // an unclaimed day to find.
    if (std::ranges::all_of(records_, &DAILY_TYPE::open)) initDaily();
    // Set ahead of openDaily, so that the save made there comes after the new date.
    setDailyTime(dayOfMonth());
    openDaily(std::ranges::find(records_, false, &DAILY_TYPE::open)->day);
    return true;
}

}  // namespace game
