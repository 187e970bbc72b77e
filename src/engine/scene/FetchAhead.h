#pragma once

#include "engine/scene/Node.h"

#include <cstddef>
#include <vector>

namespace engine {

// Fetching ahead. Ticking a busy node reads three blocks that lie wherever they were made: the node, whose actions
// fill its second cache line; the step of its oldest action; and, when that step is a sequence, the step that the
// sequence is in the middle of, which the processor cannot guess. Once the heap is in pieces, it cannot guess the node
// or the step either, and left to itself it waits for each in turn. So the scheduler asks the memory for them ahead of
// their turn, without waiting, in three stages that each read only what the stage before has fetched: a node three
// stage distances ahead, its oldest step two distances ahead, and the step under way one distance ahead. This relies
// on a layout: a node and a step start on a cache line and a node's actions fit in one (asserted below), a sequence is
// one line (asserted beside it), and a tween puts what a frame reads of it first (Tweens.cpp).

/// How many nodes lie between one stage and the next.
inline constexpr std::size_t kFetchStageDistance = 8;

/// Has the memory fetch the line at that address, without waiting for it.
inline void fetchLine(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

/// Fetches what the ticks of the busy nodes after the one at `next` will read, among the first `count`.
inline void fetchAhead(const std::vector<Ref<Node>>& busy, std::size_t next, std::size_t count) {
    constexpr std::size_t kStep = kFetchStageDistance;
    if (next + 3 * kStep < count) {
        const Node& node = *busy[next + 3 * kStep];
        fetchLine(&node);
        fetchLine(&node.actions());
    }
    if (next + 2 * kStep < count) {
        if (const Step* oldest = busy[next + 2 * kStep]->actions().oldest()) fetchLine(oldest);
    }
    if (next + kStep < count) {
        const Step* oldest = busy[next + kStep]->actions().oldest();
        if (const Step* underWay = oldest ? oldest->underWay() : nullptr) fetchLine(underWay);
    }
}

static_assert(alignof(Node) == kCacheLine && alignof(Step) == kCacheLine, "a node and a step start on a cache line");
static_assert(sizeof(ActionList) <= kCacheLine, "a node's actions fit in the cache line that they start");

}  // namespace engine
