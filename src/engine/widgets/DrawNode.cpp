#include "engine/widgets/DrawNode.h"

#include "engine/render/Canvas.h"

namespace engine {

void DrawNode::draw(Canvas& canvas, const Placement& placement) {
    for (const Segment& segment : segments_) {
        const Vec2 way = segment.to - segment.from;
        if (way == Vec2{}) continue;
        // Each line reaches half its width past its ends, so that the bends of a stroke show no gaps.
        const Vec2 along = way * (segment.width / 2 / way.length());
        const Vec2 across{-along.y, along.x};
        const Vec2 from = segment.from - along;
        const Vec2 to = segment.to + along;
        const auto corner = [&](Vec2 point) {
            return Corner{placement.transform.apply(point), placement.color * segment.color, {}};
        };
        canvas.drawQuad(nullptr,
                        {corner(from - across), corner(from + across), corner(to + across), corner(to - across)});
    }
}

}  // namespace engine
