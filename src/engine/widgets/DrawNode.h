#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Straight lines, which stay until they are cleared.
class DrawNode final : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

    float lineWidth() const { return lineWidth_; }
    /// Sets the width of the lines that are drawn from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color) { segments_.push_back({from, to, lineWidth_, color}); }
    void clear() { segments_.clear(); }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    void draw(Canvas& canvas, const Placement& placement) override;

    float lineWidth_;
    std::vector<Segment> segments_;
};

}  // namespace engine
