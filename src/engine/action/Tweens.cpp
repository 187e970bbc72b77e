#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

class Tween final : public Step {
public:
    Tween(float seconds, std::function<Blender(Node&)> begin) : duration_(seconds), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        if (begin_) blend_ = begin_(node);
    }

    std::optional<double> advance(Performance& performance, double seconds) override {
        // Thirty sixtieths of a second make half a second, whatever rounding says.
        constexpr double kRounding = 1e-6;
        elapsed_ += seconds;
        const bool finished = elapsed_ >= duration_ - kRounding;
        if (blend_) blend_(performance.node, finished ? 1 : eased(easing_, static_cast<float>(elapsed_ / duration_)));
        return finished ? std::optional(std::clamp(elapsed_ - duration_, 0.0, seconds)) : std::nullopt;
    }

    void setEasing(Easing easing) override { easing_ = easing; }

private:
    friend struct TweenLayout;

    // What every frame reads comes first, in the cache line that the fetch ahead brings.
    Easing easing_ = Easing::Linear;
    Blender blend_;
    double duration_;
    double elapsed_ = 0;
    std::function<Blender(Node&)> begin_;
};

/// Where a tween keeps what a frame reads. A standard library whose std::function is larger than four pointers, as
/// some are, puts it past the line: such a build works, only without the gain, so the line is asserted only where
/// std::function is of that size.
struct TweenLayout {
    static constexpr bool kPlainFunction = sizeof(Blender) == 4 * sizeof(void*);
// A tween is not of standard layout, for which offsetof is only conditionally supported; GCC and Clang support it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(!kPlainFunction || offsetof(Tween, elapsed_) + sizeof(Tween::elapsed_) <= kCacheLine,
                  "what a frame reads of a tween fills the cache line that it starts");
#pragma GCC diagnostic pop
};

// The node comes with each call, so that most changes are small enough for std::function to hold without an allocation.

Blender moving(const Node& node, Vec2 to) {
    return [from = node.position(), to](Node& mover, float t) { mover.setPosition(mix(from, to, t)); };
}

Blender scaling(const Node& node, Vec2 to) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& scaled, float t) {
        scaled.setScale(mix(from.x, to.x, t), mix(from.y, to.y, t));
    };
}

Blender turning(float from, float to) {
    return [from, to](Node& turned, float t) { turned.setRotation(mix(from, to, t)); };
}

Blender jumping(const Node& node, Vec2 to, float height, int jumps) {
    return [from = node.position(), to, height, jumps](Node& jumper, float t) {
        const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
        jumper.setPosition(mix(from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 2); };
    const float along = progress * static_cast<float>(last);
    const int from = static_cast<int>(along);
    const float t = along - static_cast<float>(from);
    return mix(point(from), point(from + 1), t * t * (3 - 2 * t)) + tangent(from) * (t * (1 - t) * (1 - t)) -
           tangent(from + 1) * (t * t * (1 - t));
}

}  // namespace

Action tween(float seconds, std::function<Blender(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

Action delay(float seconds) { return tween(seconds, nullptr); }

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return moving(node, position); });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return tween(seconds, [=](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float from = std::fmod(node.rotation(), 360.0f);
        float turn = std::fmod(degrees - from, 360.0f);
        if (std::abs(turn) > 180) turn -= std::copysign(360.0f, turn);
        return turning(degrees - turn, degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float from = std::fmod(node.rotation(), 360.0f);
        return turning(from, from + degrees);
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [from = static_cast<float>(node.opacity()), to](Node& faded, float t) {
            faded.setOpacity(static_cast<int>(mix(from, to, t)));
        };
    });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return jumping(node, position, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return jumping(node, node.position() + offset, height, jumps); });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node&) {
        return [points, tension](Node& mover, float t) { mover.setPosition(pointOnSpline(points, tension, t)); };
    });
}

Action animate(std::vector<std::string> images, float secondsEach) {
    std::vector<Action> steps;
    for (std::string& image : images) {
        steps.push_back(call([image = std::move(image)](Node& node) {
            if (auto* sprite = node.as<Sprite>()) sprite->setImage(image);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

}  // namespace engine
