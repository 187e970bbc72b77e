#include "engine/action/ActionList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

void ActionList::add(Node& node, Action action, int tag, std::uint64_t tick) {
    if (tag == kNoTag && action) tag = action->tag();
    entries_.push_back(std::make_unique<Entry>(Entry{{node}, std::move(action), tag, tick}));
}

void ActionList::stopAll() {
    for (auto& entry : entries_) entry->performance.stopped = true;
    anyStopped_ = !entries_.empty();
}

void ActionList::stop(int tag) {
    for (auto& entry : entries_) {
        if (entry->tag == tag && !std::exchange(entry->performance.stopped, true)) {
            anyStopped_ = true;
            return;
        }
    }
}

bool ActionList::has(int tag) const {
    return std::ranges::any_of(entries_,
                               [tag](auto& entry) { return entry->tag == tag && !entry->performance.stopped; });
}

int ActionList::count() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](auto& entry) { return !entry->performance.stopped; }));
}

void ActionList::advance(double seconds, std::uint64_t tick) {
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        Node& node = entry.performance.node;
        if (!node.isRunning() || node.isPaused()) return;
        if (entry.performance.stopped || entry.addedInTick == tick) continue;
        if (!std::exchange(entry.started, true)) entry.action->start(node);
        if (entry.action->advance(entry.performance, seconds)) entry.performance.stopped = anyStopped_ = true;
    }
}

bool ActionList::sweep() {
    if (std::exchange(anyStopped_, false))
        std::erase_if(entries_, [](auto& entry) { return entry->performance.stopped; });
    return !entries_.empty();
}

}  // namespace engine
