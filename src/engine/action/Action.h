#pragma once

#include "engine/base/Easing.h"

#include <memory>
#include <optional>

namespace engine {

class Node;

/// One run of an action on a node. A callback may stop it at any moment.
struct Performance {
    Node& node;
    bool stopped = false;
};

/// What an action does. After it has finished it can be started again. It starts on a cache line, so that what a
/// frame reads of a step lies in one.
class alignas(64) Step {
public:
    virtual ~Step() = default;

    virtual void start(Node& node) = 0;
    /// Lets that much time pass. Once the step has finished, gives the time that it did not need.
    virtual std::optional<double> advance(Performance& performance, double seconds) = 0;
    virtual void setEasing(Easing) {}
    /// Has the memory fetch, without waiting for it, what the next `advance` will read beyond the step itself.
    virtual void prefetch() const {}

    /// The tag under which `Node::run` files the action when the caller gives none; -1 is none.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = -1;
};

/// Something that a node does over time. The functions of "Actions.h" make them and `Node::run` runs them.
using Action = std::unique_ptr<Step>;

}  // namespace engine
