#pragma once

#include "engine/action/Action.h"

#include <cstdint>
#include <forward_list>
#include <optional>

namespace engine {

/// The actions of one node. Any of them may add and stop others, or itself, while it runs.
class ActionList {
public:
    static constexpr int kNoTag = -1;

    /// Adds an action, which first advances in the tick after `tick`, under that tag or else under its own. No action
    /// is nothing to add.
    void add(Node& node, Action action, int tag, std::uint64_t tick);
    void stopAll();
    /// Stops the oldest action with that tag.
    void stop(int tag);
    bool has(int tag) const;
    int count() const;
    /// Advances the actions in the order in which they were added, and tells whether any has finished.
    bool advance(double seconds, std::uint64_t tick);
    /// Frees the actions that have ended, and tells whether any is left. Not to be called from inside one.
    bool sweep();
    /// Has the memory fetch the oldest action's step, without waiting for it.
    void prefetchOldest() const {
        if (first_) __builtin_prefetch(first_->action.get());
    }
    /// Has the memory fetch what the next advance will read beyond the oldest action's step, which must be at hand.
    void prefetch() const {
        if (first_) first_->action->prefetch();
    }

private:
    /// The performance comes first, so that the fields after it fill its padding: an entry is half a cache line.
    struct Entry : Performance {
        bool started = false;
        int tag;
        std::uint64_t addedInTick;
        Action action;
    };

    /// Calls `visit` with each entry, oldest first, until it gives false.
    template <class List, class Visit>
    static void walk(List& list, Visit visit) {
        if (!list.first_ || !visit(*list.first_)) return;
        // A callback may add entries on the way; a list of its own keeps each where it is.
        for (auto& entry : list.more_) {
            if (!visit(entry)) return;
        }
    }

    /// The oldest entry, which most often is the only one, inside the list: ticking it reaches into no other block.
    std::optional<Entry> first_;
    /// The later ones, in the order in which they came.
    std::forward_list<Entry> more_;
    /// Whether an entry has stopped since the last sweep.
    bool anyStopped_ = false;
};

}  // namespace engine
