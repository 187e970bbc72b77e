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
    /// Has the end of the frame look for nodes that have nothing left to do: one has stopped an action, turned its
    /// updates off or left the scene.
    void lookForIdle() { lookForIdle_ = true; }
    void tick(double seconds);
    /// Lets go of the nodes that are idle or were only kept.
    void endFrame();

    /// How many nodes are ticked in each frame.
    std::size_t busyCount() const { return busy_.size(); }
    /// The number of the tick that is under way, or else of the last one.
    std::uint64_t currentTick() const { return tick_; }

private:
    std::vector<Ref<Node>> busy_;
    std::vector<std::shared_ptr<const Node>> kept_;
    std::uint64_t tick_ = 0;
    /// Mostly false, so that a frame in which every node stays busy does not walk them all once more.
    bool lookForIdle_ = false;
};

}  // namespace engine
