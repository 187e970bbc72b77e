#pragma once

#include "engine/ports/Port.h"

#include <cstdint>

namespace engine {

/// The device's clock.
class Clock : public Port {
public:
    /// Whole seconds since the start of 1970.
    virtual std::int64_t now() const = 0;
};

}  // namespace engine
