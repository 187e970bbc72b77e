#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/scene/FetchAhead.h"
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
    ++tick_;
    // By index, and only those that were here before: a callback may enlist more.
    for (std::size_t i = 0, count = busy_.size(); i < count; ++i) {
        fetchAhead(busy_, i, count);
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
