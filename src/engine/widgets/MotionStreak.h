#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {

/// A fading ribbon through the places where the node has been in its parent. The picture's width lies across it.
class MotionStreak final : public Node {
public:
    /// A move shorter than `shortestStep` adds nothing to the ribbon.
    MotionStreak(float fadeSeconds, float shortestStep, float width, Color color, std::string_view file);

private:
    struct Point {
        Vec2 position;
        float secondsLeft;
    };

    void update(float seconds) override;
    void draw(Canvas& canvas, const Placement& placement) override;

    float fadeSeconds_;
    float shortestStep_;
    float width_;
    TextureRef texture_;
    /// The oldest first.
    std::deque<Point> points_;
};

}  // namespace engine
