#include "platform/system/SystemClock.h"

#include <ctime>

namespace platform {

std::int64_t SystemClock::now() const { return std::time(nullptr); }

}  // namespace platform
