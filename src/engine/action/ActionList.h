#pragma once

#include "engine/action/Action.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The actions of one node. Any of them may add and stop others, or itself, while it runs.
class ActionList {
public:
    static constexpr int kNoTag = -1;

    /// Adds an action, which first advances in the tick after `tick`, under that tag or else under its own.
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

private:
    struct Entry {
        Performance performance;
        Action action;
        std::uint64_t addedInTick;
        int tag;
        bool started = false;
    };

    std::size_t size() const { return first_ ? 1 + more_.size() : 0; }
    Entry& at(std::size_t index) { return index == 0 ? *first_ : *more_[index - 1]; }
    const Entry& at(std::size_t index) const { return index == 0 ? *first_ : *more_[index - 1]; }

    /// The oldest entry, which most often is the only one, inside the list: ticking it reaches into no other block.
    std::optional<Entry> first_;
    /// The later ones, each in a block of its own, so that a performance stays where it is while more are added.
    std::vector<std::unique_ptr<Entry>> more_;
    /// Whether an entry has stopped since the last sweep.
    bool anyStopped_ = false;
};

}  // namespace engine
