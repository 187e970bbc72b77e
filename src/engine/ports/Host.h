#pragma once

#include "engine/ports/Port.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The application that embeds the game. Its services are called by name; one that it lacks does nothing.
class Host : public Port {
public:
    virtual void call(std::string_view method) = 0;
    virtual void call(std::string_view method, std::string_view text) = 0;
    /// Calls a service that answers with a text; no answer when the host lacks it.
    virtual std::optional<std::string> ask(std::string_view method) = 0;
};

}  // namespace engine
