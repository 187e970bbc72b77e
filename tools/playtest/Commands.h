#pragma once

#include "playtest/Playtest.h"

namespace playtest {

struct Reply {
    bool ok = true;
    /// One line of JSON.
    std::string json;
};

/// Carries out one line of the language that docs/playtest.md describes.
Reply execute(Playtest& game, std::string_view line);

}  // namespace playtest
