#pragma once

#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Lets time pass for the nodes that have something to do, and keeps nodes alive to the end of the frame.
class Scheduler {
public:
    /// Ticks the node from now on, for as long as it is in the scene and busy.
    void enlist(Node& node);
    /// Keeps the node alive to the end of the frame.
    void keep(std::shared_ptr<const Node> node) { kept_.push_back(std::move(node)); }
    void tick(double seconds);
    /// Lets go of the nodes that are idle or were only kept.
    void endFrame();

    /// The number of the tick that is under way, or else of the last one.
    std::uint64_t currentTick() const { return tick_; }

private:
    std::vector<Ref<Node>> busy_;
    std::vector<std::shared_ptr<const Node>> kept_;
    std::uint64_t tick_ = 0;
};

}  // namespace engine
