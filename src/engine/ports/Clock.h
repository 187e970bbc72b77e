#pragma once

#include "engine/ports/Port.h"

#include <cstdint>

namespace engine {

/// A moment as the device's calendar and wall clock show it.
struct LocalTime {
    int dayOfMonth = 1;
    int minuteOfDay = 0;
};

/// The device's clock.
class Clock : public Port {
public:
    /// Whole seconds since the start of 1970.
    virtual std::int64_t now() const = 0;
    /// That moment in the device's time zone.
    virtual LocalTime local(std::int64_t seconds) const = 0;
};

}  // namespace engine
