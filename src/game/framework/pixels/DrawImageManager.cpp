/*
 * Mixes brush pixels into the painted picture by one of three rules. A pass lets forEachPoint walk
 * the dabs, and blend applies the rule to each byte of a pixel, alpha included.
 */
#include "game/framework/pixels/DrawImageManager.h"

namespace game {

void DrawClearManager::drawClearData() {
    forEachPoint([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawClearManager::drawClearImage(int x, int y) {
    // A base byte of 100 under a brush byte of 200 becomes 140.
    blend(x, y, [](float base, float brush) { return 0.6f * base + 0.4f * brush; });
}

void DrawCoverManager::drawCoverData() {
    forEachPoint([this](const DrawRect& dab, int x, int y) { drawCoverImage(dab, x, y); });
}

void DrawCoverManager::drawCoverImage(const DrawRect& dab, int x, int y) {
    const auto radius = static_cast<float>(std::max(1, getRadius()));
    const auto distance = static_cast<float>(std::trunc(std::hypot(x - dab.centreX, y - dab.centreY)));
    // With a radius of 10, a point 4 away gets a cover of 0.6, and from 10 on it gets none. The
    // radius is at least 1 to avoid dividing by zero.
    const float cover = std::max(0.0f, (radius - distance) / radius);
    blend(x, y, [cover](float base, float brush) { return (1 - cover) * base + cover * brush; });
}

void DrawCopyManager::drawCopyData() {
    forEachPoint([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
}

void DrawCopyManager::drawCopyImage(int x, int y) {
    blend(x, y, [](std::uint8_t, std::uint8_t brush) { return brush; });
}

}  // namespace game
