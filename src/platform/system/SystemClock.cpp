/*
 * Asks the C library for the current time and for a moment's local day and minute, where 14:30
 * gives minute 870.
 */
#include "platform/system/SystemClock.h"

#include <ctime>

namespace platform {

engine::LocalTime localTimeOf(std::int64_t seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};
    return {.dayOfMonth = local.tm_mday, .minuteOfDay = local.tm_hour * 60 + local.tm_min};
}

std::int64_t SystemClock::now() const { return std::time(nullptr); }

}  // namespace platform
