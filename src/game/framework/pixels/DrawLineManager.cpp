/*
 * Each move draws a line from the kept point to the new one, which then becomes the start of the
 * next line.
 */
#include "game/framework/pixels/DrawLineManager.h"

#include <utility>

namespace game {

void DrawLineManager::removeDraw() {
    if (!lines_) return;
    lines_->clear();
    std::exchange(lines_, nullptr)->removeFromParent();
}

void DrawLineManager::onDrawMove(Vec2 point, int width, Color colour) {
    if (!lines_) return;
    lines_->setLineWidth(static_cast<float>(width));
    lines_->drawLine(std::exchange(previous_, point), point, colour);
}

}  // namespace game
