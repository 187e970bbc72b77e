#pragma once

#include "engine/ports/Clock.h"

namespace platform {

/// The time of day as the operating system tells it.
class SystemClock final : public engine::Clock {
public:
    std::int64_t now() const override;
};

}  // namespace platform
