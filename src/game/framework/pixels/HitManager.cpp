/*
 * Tests a touch against the node first and then against the file's pixels in a small square around
 * it, so that a near miss of a thin shape still counts.
 */
#include "game/framework/pixels/HitManager.h"

#include "game/framework/views/BaseView.h"

#include <algorithm>

namespace game {

bool HitManager::getIsClickNodeImage(const Node* node, Vec2 point, std::string_view file) {
    constexpr float kReach = 4;
    constexpr int kFaintest = 4;
    if (!BaseView::getIsClickNode(node, point)) return false;
    Image& image = getInitImageIcon(file);
    const Vec2 local = node->toLocal(point);
    // At a local x of 20 this looks at the columns 16 to 24.
    for (int x = wholePart(local.x - kReach); x <= wholePart(local.x + kReach); ++x) {
        for (int y = wholePart(local.y - kReach); y <= wholePart(local.y + kReach); ++y) {
            const std::uint8_t* pixel = pixelAt(image, x, y);
            // One byte above kFaintest is enough, be it a colour or the alpha.
            if (pixel && *std::max_element(pixel, pixel + Image::kPixelBytes) > kFaintest) return true;
        }
    }
    return false;
}

}  // namespace game
