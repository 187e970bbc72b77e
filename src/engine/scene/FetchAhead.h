#pragma once

#include "engine/scene/Node.h"

#include <cstddef>
#include <forward_list>
#include <vector>

namespace engine {

// Fetching ahead. Ticking a busy node reads three blocks that lie wherever they were made: the node, whose actions fill
// its second cache line; the step of its oldest action; and, when that step is a sequence, the step that the sequence
// is in the middle of, which the processor cannot guess. Once the heap is in pieces, it cannot guess the node or the
// step either, and left to itself it waits for each in turn. So the scheduler asks the memory for them ahead of their
// turn, without waiting, in three stages that each read only what the stage before has fetched: a node three stage
// distances ahead, its oldest step two distances ahead, and the step under way one distance ahead. This relies on a
// layout: a node and a step start on a cache line, a node's place, looks and flags fill its first line and its actions
// its second (asserted below), a sequence is one line (asserted in Composites.cpp), and a tween puts what a frame reads
// of it in its first line (asserted in Tweens.cpp). A checked build of the standard library makes its lists larger, and
// then the actions and a sequence cannot keep to their lines; such a build still works, only without the gain, so their
// size is asserted only where the lists are of their plain size.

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

/// Whether the standard library's lists are of their plain size, as a release build has them.
inline constexpr bool kPlainLists = sizeof(std::vector<int>) == 3 * sizeof(void*) &&
                                    sizeof(std::forward_list<int>) == sizeof(void*) &&
                                    sizeof(std::forward_list<int>::iterator) == sizeof(void*);

static_assert(alignof(Node) == kCacheLine && alignof(Step) == kCacheLine, "a node and a step start on a cache line");
static_assert(!kPlainLists || sizeof(ActionList) <= kCacheLine,
              "a node's actions fit in the cache line that they start");

/// Where the node keeps its actions, which only a friend of the node may see.
struct FetchLayout {
// A node is not of standard layout, for which offsetof is only conditionally supported; GCC and Clang support it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, actions_) == kCacheLine, "a node's place, looks and flags fill its first cache line");
#pragma GCC diagnostic pop
};

}  // namespace engine
