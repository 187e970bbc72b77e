#include "engine/action/ActionList.h"

#include "engine/scene/Node.h"

#include <utility>

namespace engine {

static_assert(sizeof(ActionList) <= 64, "the actions fill one cache line of their node");

void ActionList::add(Node& node, Action action, int tag, std::uint64_t tick) {
    if (!action) return;
    if (tag == kNoTag) tag = action->tag();
    Entry entry{{node}, false, tag, tick, std::move(action)};
    if (!first_) {
        first_.emplace(std::move(entry));
        return;
    }
    auto last = more_.before_begin();
    for (auto next = more_.begin(); next != more_.end(); ++next) last = next;
    more_.insert_after(last, std::move(entry));
}

void ActionList::stopAll() {
    walk(*this, [this](Entry& entry) { return entry.stopped = anyStopped_ = true; });
}

void ActionList::stop(int tag) {
    walk(*this, [&](Entry& entry) {
        if (entry.tag != tag || std::exchange(entry.stopped, true)) return true;
        anyStopped_ = true;
        return false;
    });
}

bool ActionList::has(int tag) const {
    bool found = false;
    walk(*this, [&](const Entry& entry) { return !(found = entry.tag == tag && !entry.stopped); });
    return found;
}

int ActionList::count() const {
    int running = 0;
    walk(*this, [&](const Entry& entry) {
        running += entry.stopped ? 0 : 1;
        return true;
    });
    return running;
}

bool ActionList::advance(double seconds, std::uint64_t tick) {
    bool anyFinished = false;
    walk(*this, [&](Entry& entry) {
        Node& node = entry.node;
        if (!node.isRunning() || node.isPaused()) return false;
        if (entry.stopped || entry.addedInTick == tick) return true;
        if (!std::exchange(entry.started, true)) entry.action->start(node);
        if (entry.action->advance(entry, seconds)) entry.stopped = anyStopped_ = anyFinished = true;
        return true;
    });
    return anyFinished;
}

bool ActionList::sweep() {
    if (!std::exchange(anyStopped_, false)) return first_.has_value();
    more_.remove_if([](const Entry& entry) { return entry.stopped; });
    if (first_->stopped) {
        first_.reset();
        if (!more_.empty()) {
            first_.emplace(std::move(more_.front()));
            more_.pop_front();
        }
    }
    return first_.has_value();
}

}  // namespace engine
