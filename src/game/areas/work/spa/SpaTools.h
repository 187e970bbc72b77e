#pragma once

#include "game/Basics.h"

#include <array>

namespace game::spa {

struct Stroke;

/// The middle of a tool's picture.
constexpr Vec2 kMiddle{0.5f, 0.5f};

/// What a tool gives off for as long as it is held.
struct Spray {
    std::string_view particles = {};
    /// In fractions of the tool's picture.
    Vec2 from = kMiddle;
    bool behind = true;
    float rotation = 0;
    std::string_view loop = {};
};

/// One of the tray's tools.
struct Tool {
    /// Its node in the tray.
    std::string_view name;
    /// What hangs on the finger; without a file, a copy of that node.
    std::string_view picture;
    /// What each move does to the girl, if anything.
    void (*work)(const Stroke&) = nullptr;
    /// Where it works, in fractions of the picture.
    Vec2 tip = kMiddle;
    Spray spray = {};
    float scale = 1.2f;
};

constexpr std::size_t kToolCount = 22;

/// In the order of a visit.
extern const std::array<Tool, kToolCount> kTools;

}  // namespace game::spa
