#pragma once

#include "engine/base/Easing.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// The steps and the nodes that run them start on cache lines of this size, for the fetch ahead
/// ("engine/scene/FetchAhead.h").
inline constexpr std::size_t kCacheLine = 64;

/// One run of an action on a node. A callback may stop it at any moment.
struct Performance {
    Node& node;
    bool stopped = false;
};

/// What an action does. After it has finished it can be started again.
class alignas(kCacheLine) Step {
public:
    virtual ~Step() = default;

    virtual void start(Node& node) = 0;
    /// Lets that much time pass. Once the step has finished, gives the time that it did not need.
    virtual std::optional<double> advance(Performance& performance, double seconds) = 0;
    virtual void setEasing(Easing) {}
    /// The step inside this one that the next `advance` goes on with; none when there is none, or it is not known.
    virtual const Step* underWay() const { return nullptr; }

    /// The tag under which `Node::run` files the action when the caller gives none; -1 is none.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = -1;
};

/// Something that a node does over time. The functions of "Actions.h" make them and `Node::run` runs them.
using Action = std::unique_ptr<Step>;

}  // namespace engine
