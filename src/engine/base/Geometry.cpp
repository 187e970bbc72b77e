#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e7f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-10f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 along{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0f, along.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, along.y) + std::min(0.0f, up.y), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

}  // namespace engine
