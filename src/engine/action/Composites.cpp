/*
 * Builds the actions that run a callback and those that are made of other actions. Control passes
 * through `advance`: a step that is done returns the seconds it did not use, and one that still
 * goes on returns none. `Sequence` hands those seconds to its next step, while `Spawn` gives the
 * same seconds to all its unfinished steps and returns the least that is left. Both hold back
 * further steps once a callback has stopped, paused or removed the performer.
 */
#include "engine/action/Actions.h"
#include "engine/scene/FetchAhead.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Hands back all the seconds it was given, so the step after it in a sequence goes on in the same
// frame.
class Call final : public Step {
public:
    explicit Call(std::function<void(Node&)> callback) : callback_(std::move(callback)) {}

    void start(Node&) override {}
    std::optional<double> advance(Performance& performance, double seconds) override {
        callback_(performance.node);
        return seconds;
    }

private:
    std::function<void(Node&)> callback_;
};

class Group : public Step {
public:
    explicit Group(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void setEasing(Easing easing) override {
        for (Action& step : steps_) step->setEasing(easing);
    }

protected:
    /// Whether a callback has just stopped, paused or taken away the performer, so that nothing more may happen.
    static bool interrupted(const Performance& performance) {
        return performance.stopped || performance.node.isPaused() || !performance.node.isRunning();
    }

    std::vector<Action> steps_;
};

/// Goes through its steps in order, a number of times.
class Sequence final : public Group {
public:
    // `round_` counts up from 0 and never equals this, so the loop in `advance` does not end by
    // count.
    static constexpr int kForever = -1;

    Sequence(std::vector<Action> steps, int rounds) : Group(std::move(steps)), rounds_(rounds) {}

    /// The action, that many rounds. A sequence that goes once is given the rounds itself, which is the same and
    /// saves a step to go through in every frame.
    static Action repeated(Action action, int rounds) {
        // Only a sequence of one round can take the count over. Three rounds of a sequence that
        // itself goes twice must make six, so that one is wrapped instead.
        if (auto* once = dynamic_cast<Sequence*>(action.get()); once && once->rounds_ == 1) {
            once->rounds_ = rounds;
            return action;
        }
        return std::make_unique<Sequence>(detail::listOf(std::move(action)), rounds);
    }

    const Step* underWay() const override { return running_; }

    // Starts no step yet: `advanceRound` starts each when its turn comes, so that a change reads
    // its starting point after the steps before it have ended.
    void start(Node&) override {
        round_ = 0;
        index_ = 0;
        running_ = nullptr;
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        while (round_ != rounds_) {
            // True when the round begins within this call. A round carried over from an earlier
            // frame may return all of this frame's seconds without being one that takes no time.
            const bool wholeRound = index_ == 0 && !running_;
            const std::optional<double> left = advanceRound(performance, seconds);
            if (!left) return std::nullopt;
            index_ = 0;
            // With a delay of 0.1 s repeated forever and a frame of 0.25 s, two rounds end,
            // leaving 0.15 and then 0.05, and the third is under way when the frame's time is used
            // up.
            if (rounds_ != kForever) ++round_;
            // Endless rounds that take no time are played one to a frame.
            if (rounds_ == kForever && wholeRound && *left >= seconds) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::optional<double> advanceRound(Performance& performance, double seconds) {
        for (; index_ < steps_.size(); ++index_) {
            // Asked before every step, as the one before may have interrupted the performer.
            // `index_` already names the next step then, so a node that was paused goes on from
            // there.
            if (interrupted(performance)) return std::nullopt;
            if (!running_) {
                running_ = steps_[index_].get();
                running_->start(performance.node);
            }
            const std::optional<double> left = running_->advance(performance, seconds);
            if (!left) return std::nullopt;
            // Cleared so that the next step, or the first one of the next round, gets its `start`.
            running_ = nullptr;
            seconds = *left;
        }
        return seconds;
    }

    int rounds_;
    int round_ = 0;
    std::size_t index_ = 0;
    /// The step at `index_` once it has started, which the fetch ahead asks for by `underWay`.
    Step* running_ = nullptr;
};

static_assert(!kPlainLists || sizeof(Sequence) <= kCacheLine,
              "the fetch ahead brings the whole of a sequence in one line");

// Starts its steps together, so each reads the node as it is at that moment and not as another
// step leaves it at its end.
class Spawn final : public Group {
public:
    using Group::Group;

    void start(Node& node) override {
        // A repeat starts this again for each round, when steps of an interrupted round could
        // still be listed.
        unfinished_.clear();
        for (Action& step : steps_) {
            step->start(node);
            unfinished_.push_back(step.get());
        }
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        // Steps of 0.3 s and 0.5 s in a frame of 1 s leave 0.7 and 0.5; the least, 0.5, is what
        // remains after the longest. With no steps at all, the whole time is left.
        double leastLeft = seconds;
        // The predicate does the advancing, once for each step and in their order. After an
        // interruption the remaining steps are kept without being advanced.
        std::erase_if(unfinished_, [&](Step* step) {
            const std::optional<double> left =
                interrupted(performance) ? std::nullopt : step->advance(performance, seconds);
            if (left) leastLeft = std::min(leastLeft, *left);
            return left.has_value();
        });
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    // Points into `steps_`, which owns the steps and does not change after construction.
    std::vector<Step*> unfinished_;
};

}  // namespace

// The callback must not be empty, since `Call` invokes it without asking.
Action call(std::function<void(Node&)> callback) { return std::make_unique<Call>(std::move(callback)); }

Action call(std::function<void()> callback) {
    return call([callback = std::move(callback)](Node&) {
        // An empty callback is allowed here and does nothing.
        if (callback) callback();
    });
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return call([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps), 1); }

Action spawn(std::vector<Action> steps) { return std::make_unique<Spawn>(std::move(steps)); }

// A count of -1 would read as `kForever`, so negative counts become 0, which ends at once without
// starting the action.
Action repeat(Action action, int times) { return Sequence::repeated(std::move(action), std::max(0, times)); }

Action forever(Action action) { return Sequence::repeated(std::move(action), Sequence::kForever); }

Action ease(Easing easing, Action action) {
    // Takes effect at once on all the changes inside, so of nested eases the outermost, which is
    // applied last, decides. The action must not be null.
    action->setEasing(easing);
    return action;
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine
