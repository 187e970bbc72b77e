/*
 * Draws a ribbon through the node's recent positions. update() ages the points, drops the expired
 * ones at the front and adds the current position at the back; draw() joins neighbouring points
 * with quads.
 */
#include "engine/widgets/MotionStreak.h"

#include "engine/Engine.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Canvas.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float shortestStep, float width, Color color, std::string_view file)
    : fadeSeconds_(fadeSeconds), shortestStep_(shortestStep), width_(width), texture_(textures().get(file)) {
    setTint(color);
    setUpdates(true);
}

void MotionStreak::update(float seconds) {
    for (Point& point : points_) point.secondsLeft -= seconds;
    while (!points_.empty() && points_.front().secondsLeft <= 0) points_.pop_front();
    // Measured from the last point that was kept, so small moves add up until they count.
    if (points_.empty() || (position() - points_.back().position).length() >= shortestStep_) {
        points_.push_back({position(), fadeSeconds_});
    }
}

void MotionStreak::draw(Canvas& canvas, const Placement& placement) {
    if (!texture_ || points_.size() < 2) return;
    // The points are in the parent's space, so the node's own transform is taken out again.
    const Transform fromParent = placement.transform * toParentTransform().inverse();
    const std::size_t last = points_.size() - 1;
    const auto corner = [&](std::size_t index, float side) {
        // The direction runs from the previous point to the next, or to the point itself at an
        // end. Adjoining quads thus share their corners.
        const Vec2 way = points_[std::min(index + 1, last)].position - points_[index > 0 ? index - 1 : 0].position;
        // If both neighbours coincide there is no direction, and the ribbon narrows to nothing
        // instead of dividing by zero.
        const Vec2 across = way == Vec2{} ? way : Vec2{-way.y, way.x} * (width_ / way.length());
        const float freshness = points_[index].secondsLeft / fadeSeconds_;
        return Corner{fromParent.apply(points_[index].position + across * (side - 0.5f)),
                      placement.color.faded(static_cast<std::uint8_t>(255 * freshness)),
                      texture_->size().at({side, 0.5f})};
    };
    for (std::size_t i = 0; i < last; ++i) {
        canvas.drawQuad(texture_.get(), {corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0)});
    }
}

}  // namespace engine
