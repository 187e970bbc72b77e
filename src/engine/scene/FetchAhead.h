#pragma once

#include "engine/scene/Node.h"

#include <cstddef>
#include <vector>

namespace engine {

// Fetching ahead. Ticking a busy node reads three blocks that lie wherever they were made: the node, whose actions
// fill its second cache line; the step of its oldest action; and, when that step is a sequence, the step that the
// sequence is in the middle of. With the nodes made one after another, the processor fetches the node and its step
// ahead by itself, but it cannot guess the step under way. So the scheduler asks the memory for that step a few nodes
// ahead of its turn, without waiting for it. This relies on a layout: a node and a step start on a cache line and a
// node's actions fit in one (asserted below), a sequence is one line (asserted beside it), and a tween puts what a
// frame reads of it first (Tweens.cpp).

/// How many nodes ahead of its turn the step under way is fetched.
inline constexpr std::size_t kFetchDistance = 8;

/// Has the memory fetch the line at that address, without waiting for it.
inline void fetchLine(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

/// Fetches the step under way of the busy node that comes a few after the one at `next`, among the first `count`.
inline void fetchAhead(const std::vector<Ref<Node>>& busy, std::size_t next, std::size_t count) {
    if (next + kFetchDistance >= count) return;
    const Step* oldest = busy[next + kFetchDistance]->actions().oldest();
    if (const Step* underWay = oldest ? oldest->underWay() : nullptr) fetchLine(underWay);
}

static_assert(alignof(Node) == kCacheLine && alignof(Step) == kCacheLine, "a node and a step start on a cache line");
static_assert(sizeof(ActionList) <= kCacheLine, "a node's actions fit in the cache line that they start");

}  // namespace engine
