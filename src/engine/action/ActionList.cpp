#include "engine/action/ActionList.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {

void ActionList::add(Node& node, Action action, int tag, std::uint64_t tick) {
    if (tag == kNoTag && action) tag = action->tag();
    Entry entry{{node}, std::move(action), tick, tag};
    if (first_) {
        more_.push_back(std::make_unique<Entry>(std::move(entry)));
    } else {
        first_.emplace(std::move(entry));
    }
}

void ActionList::stopAll() {
    for (std::size_t i = 0; i < size(); ++i) at(i).performance.stopped = true;
    anyStopped_ = size() > 0;
}

void ActionList::stop(int tag) {
    for (std::size_t i = 0; i < size(); ++i) {
        Entry& entry = at(i);
        if (entry.tag == tag && !std::exchange(entry.performance.stopped, true)) {
            anyStopped_ = true;
            return;
        }
    }
}

bool ActionList::has(int tag) const {
    for (std::size_t i = 0; i < size(); ++i) {
        if (at(i).tag == tag && !at(i).performance.stopped) return true;
    }
    return false;
}

int ActionList::count() const {
    int running = 0;
    for (std::size_t i = 0; i < size(); ++i) running += at(i).performance.stopped ? 0 : 1;
    return running;
}

bool ActionList::advance(double seconds, std::uint64_t tick) {
    bool anyFinished = false;
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < size(); ++i) {
        Entry& entry = at(i);
        Node& node = entry.performance.node;
        if (!node.isRunning() || node.isPaused()) break;
        if (entry.performance.stopped || entry.addedInTick == tick) continue;
        if (!std::exchange(entry.started, true)) entry.action->start(node);
        if (entry.action->advance(entry.performance, seconds))
            entry.performance.stopped = anyStopped_ = anyFinished = true;
    }
    return anyFinished;
}

bool ActionList::sweep() {
    if (!std::exchange(anyStopped_, false)) return first_.has_value();
    std::erase_if(more_, [](auto& entry) { return entry->performance.stopped; });
    if (first_->performance.stopped) {
        first_.reset();
        if (!more_.empty()) {
            first_.emplace(std::move(*more_.front()));
            more_.erase(more_.begin());
        }
    }
    return first_.has_value();
}

}  // namespace engine
