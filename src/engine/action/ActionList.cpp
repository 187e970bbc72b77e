/*
 * Holds the actions of a node in the order they were added, the oldest in `first_` and the rest in
 * `more_`, and runs them tick by tick. Stopping or finishing only marks an entry, so that a
 * callback may end its own action or another while the list is being walked; `sweep` is what
 * removes the marked ones. `more_` is empty whenever `first_` is, which `add` and `sweep` both
 * keep up and `advance` relies on.
 */
#include "engine/action/ActionList.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

void ActionList::add(Node& node, Action action, int tag, std::uint64_t tick) {
    assert(action && "an action to add");
    // Read before the next line moves the action away.
    if (tag == kNoTag) tag = action->tag();
    Entry entry{{node}, std::move(action), tick, tag};
    if (first_) {
        // While `more_` is empty, `last_` stands before its beginning, so the first of the later
        // entries needs no case of its own.
        last_ = more_.insert_after(last_, std::move(entry));
    } else {
        first_.emplace(std::move(entry));
    }
}

void ActionList::stopAll() {
    if (first_) first_->performance.stopped = true;
    for (Entry& entry : more_) entry.performance.stopped = true;
}

void ActionList::stop(int tag) {
    if (first_ && runsUnder(*first_, tag)) {
        first_->performance.stopped = true;
        return;
    }
    for (Entry& entry : more_) {
        if (runsUnder(entry, tag)) {
            entry.performance.stopped = true;
            return;
        }
    }
}

bool ActionList::has(int tag) const {
    if (first_ && runsUnder(*first_, tag)) return true;
    return std::ranges::any_of(more_, [tag](const Entry& entry) { return runsUnder(entry, tag); });
}

int ActionList::count() const {
    const auto running = [](const Entry& entry) { return !entry.performance.stopped; };
    const auto later = std::ranges::count_if(more_, running);
    return static_cast<int>(later) + (first_ && running(*first_) ? 1 : 0);
}

bool ActionList::advance(Entry& entry, double seconds, std::uint64_t tick) {
    // An action that a callback adds lands at the end of `more_`, where the same walk still
    // reaches it; the tick number holds it back until the next tick.
    if (entry.performance.stopped || entry.addedInTick == tick) return false;
    if (!entry.started) {
        entry.started = true;
        entry.action->start(entry.performance.node);
    }
    if (!entry.action->advance(entry.performance, seconds)) return false;
    entry.performance.stopped = true;
    return true;
}

bool ActionList::advance(double seconds, std::uint64_t tick) {
    if (!first_) return false;
    // A callback may pause the node or take it out of the scene, and then the rest wait.
    const Node& node = first_->performance.node;
    const auto mayGoOn = [&node] { return node.isRunning() && !node.isPaused(); };
    bool anyFinished = mayGoOn() && advance(*first_, seconds, tick);
    for (auto entry = more_.begin(); entry != more_.end() && mayGoOn(); ++entry) {
        if (advance(*entry, seconds, tick)) anyFinished = true;
    }
    return anyFinished;
}

bool ActionList::sweep() {
    const auto ended = [](const Entry& entry) { return entry.performance.stopped; };
    bool laterMoved = more_.remove_if(ended) > 0;
    if (first_ && ended(*first_)) {
        first_.reset();
        if (!more_.empty()) {
            // The next oldest takes the free place, which keeps the order. Its entry changes
            // address here, so no step may be running.
            first_.emplace(std::move(more_.front()));
            more_.pop_front();
            laterMoved = true;
        }
    }
    if (laterMoved) {
        // A forward list cannot give its last element, and `last_` may have pointed at a removed
        // one, so it is found again by walking.
        last_ = more_.before_begin();
        for (auto next = more_.begin(); next != more_.end(); ++next) last_ = next;
    }
    return first_.has_value();
}

}  // namespace engine
