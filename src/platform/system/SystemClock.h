#pragma once

#include "engine/ports/Clock.h"

namespace platform {

/// A moment in the time zone of the operating system; the first of the month at midnight where it cannot say.
engine::LocalTime localTimeOf(std::int64_t seconds);

/// The time of day as the operating system tells it.
class SystemClock final : public engine::Clock {
public:
    std::int64_t now() const override;
    engine::LocalTime local(std::int64_t seconds) const override { return localTimeOf(seconds); }
};

}  // namespace platform
