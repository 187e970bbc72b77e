#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <utility>

namespace engine {

void detail::keepToEndOfFrame(std::shared_ptr<const Node> node) {
    if (Engine::exists()) Engine::current().scheduler().keep(std::move(node));
}

void Scheduler::enlist(Node& node) {
    if (!std::exchange(node.enlisted_, true)) busy_.emplace_back(node);
}

void Scheduler::tick(double seconds) {
    constexpr std::size_t kAhead = 8;
    ++tick_;
    // By index, and only those that were here before: a callback may enlist more.
    for (std::size_t i = 0, count = busy_.size(); i < count; ++i) {
        // Nodes and their steps lie wherever they were made. The memory is asked for them ahead of their turn, in
        // stages that each read only what the one before has fetched: the node, its oldest action, and the step that
        // the action is in the middle of.
        if (i + 3 * kAhead < count) {
            const Node& later = *busy_[i + 3 * kAhead];
            __builtin_prefetch(&later);
            __builtin_prefetch(&later.actions_);
        }
        if (i + 2 * kAhead < count) busy_[i + 2 * kAhead]->actions_.prefetchOldest();
        if (i + kAhead < count) busy_[i + kAhead]->actions_.prefetch();
        Node& node = *busy_[i];
        if (node.actions_.advance(seconds, tick_)) lookForIdle();
        if (node.updates_ && node.running_ && !node.paused_) node.update(static_cast<float>(seconds));
    }
}

void Scheduler::endFrame() {
    if (std::exchange(lookForIdle_, false)) {
        std::erase_if(busy_, [](const Ref<Node>& node) {
            const bool hasActions = node->actions_.sweep();
            node->enlisted_ = node->running_ && (hasActions || node->updates_);
            return !node->enlisted_;
        });
    }
    // A node that goes lets go of its children, which are then kept in their turn.
    while (!kept_.empty()) std::exchange(kept_, {}).clear();
}

}  // namespace engine
