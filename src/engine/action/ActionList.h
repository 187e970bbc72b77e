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

    ActionList() = default;
    // Never copied: `last_` may point into the list object itself.
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    /// Adds an action, which must be one. It first advances in the tick after `tick`, under that tag or else under its
    /// own.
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
    /// The oldest action's step; none when there is none.
    const Step* oldest() const { return first_ ? first_->action.get() : nullptr; }

private:
    struct Entry {
        Performance performance;
        Action action;
        std::uint64_t addedInTick;
        int tag;
        bool started = false;
    };

    /// Whether the entry runs, under that tag.
    static bool runsUnder(const Entry& entry, int tag) { return entry.tag == tag && !entry.performance.stopped; }
    /// Advances the entry, unless it has stopped or came in this tick, and tells whether it has just finished.
    static bool advance(Entry& entry, double seconds, std::uint64_t tick);

    /// The oldest entry, which most often is the only one, inside the list: ticking it reaches into no other block.
    std::optional<Entry> first_;
    /// The later ones, in the order in which they came. They are a list whose entries never move, because a running
    /// step holds a reference into its entry while its callbacks add more.
    std::forward_list<Entry> more_;
    /// The last of `more_`, after which the next one comes.
    std::forward_list<Entry>::iterator last_ = more_.before_begin();
};

}  // namespace engine
