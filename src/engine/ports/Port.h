#pragma once

namespace engine {

/// What every port is: an interface to the world outside, which is neither copied nor moved.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

}  // namespace engine
