#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>
#include <span>

namespace playtest {

/// Chooses where on the running scene a finger goes.
class Aim {
public:
    explicit Aim(engine::Random& random) : random_(random) {}

    engine::Vec2 anywhere();
    /// A point on something that is shown: most often in the views on top, and on what was seldom touched.
    engine::Vec2 atSomething();
    /// Where the tutorial's hand points, if it does.
    std::optional<engine::Vec2> atHint();
    /// A shown node with one of those names, most often the topmost.
    std::optional<engine::Vec2> atOneOf(std::span<const std::string_view> names);

private:
    /// An index below the count; each is half as likely as the next.
    std::size_t nearTheEnd(std::size_t count);

    engine::Random& random_;
    std::map<std::string, int> touches_;
};

}  // namespace playtest
