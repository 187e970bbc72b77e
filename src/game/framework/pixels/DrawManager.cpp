/*
 * Turns one finger move into dabs, paints them into the cached picture and now and then hands the
 * result to the sprite. The stroke's last point is kept in world units, so onDrawBegan must set it
 * before the first move, or the way starts at an old point.
 */
#include "game/framework/pixels/DrawManager.h"

#include "engine/scene/Sprite.h"

#include <utility>

namespace game {

void DrawManager::drawImage(Sprite* sprite, Vec2 point, std::string_view baseFile, std::string_view brushFile,
                            DRAWTYPE type, int radius, bool isAuto) {
    constexpr int kMovesUnshown = 2;
    if (!sprite) return;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(&getInitImageIcon(baseFile));
    setDrawImage(&getDrawImageIcon(brushFile));

    // The decode methods only append and can be called from outside, so leftovers are dropped
    // before the new dabs are listed.
    dabs_.clear();
    decodeDrawImage(sprite->toLocal(std::exchange(previous_, point)), sprite->toLocal(point));
    if (type == DRAW_COPY) drawCopyData();
    if (type == DRAW_COVER) drawCoverData();
    if (type == DRAW_CLEAR) drawClearData();
    dabs_.clear();

    // From a count of 0, two moves raise it to 2 and the third shows the picture. If that one
    // painted nothing, the next move that does paint shows it.
    const bool due = getDrawLockNum() >= kMovesUnshown && changed_;
    setDrawLockNum(due ? 0 : getDrawLockNum() + 1);
    if (due) showImage(*sprite, *getInitImage());
}

void DrawManager::clearAllDrawImage() {
    // Both pointers lead into the caches, so they must not outlive the pictures there; drawImage
    // sets them anew.
    setInitImage(nullptr);
    setDrawImage(nullptr);
    bases_.clear();
    brushes_.clear();
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
    decodePointVector(to);
    if (!getIsAuto()) return;
    // One band for each whole pixel along the longer axis, from the point before to this one.
    const Vec2 way = to - from;
    const int across = std::abs(wholePart(way.x));
    const int up = std::abs(wholePart(way.y));
    // For a way straight up the slope is infinite, and along / slope gives 0 as needed. Without
    // any movement it is not a number, but then only step 0 runs, which does not use it.
    const float slope = way.y / way.x;
    const bool vertical = across <= up;
    for (int step = 0; step <= (vertical ? up : across); ++step) {
        // From (10, 10) to (16, 13) the slope is 0.5 and the steps run from 0 to 6; step 4 puts a
        // band at (14, 12).
        const float along = static_cast<float>((vertical ? way.y : way.x) > 0 ? step : -step);
        if (step == 0)
            decodeLineVector(from, vertical);
        else if (vertical)
            decodeLineVector(from + Vec2{along / slope, along}, true);
        else
            decodeLineVector(from + Vec2{along, slope * along}, false);
    }
}

void DrawManager::decodePointVector(Vec2 point) { addDab(point, getRadius(), getRadius(), true); }

void DrawManager::decodeLineVector(Vec2 point, bool vertical) {
    // Copied bands overlap to leave no gaps; blended ones must not, or they would blend twice.
    const int thickness = getDrawType() == DRAW_COPY ? 5 : 0;
    addDab(point, vertical ? getRadius() : thickness, vertical ? thickness : getRadius(), false);
}

void DrawManager::addDab(Vec2 centre, int reachX, int reachY, bool circular) {
    const auto edge = [](float middle, int reach) { return wholePart(middle + static_cast<float>(reach)); };
    dabs_.push_back({edge(centre.x, -reachX), edge(centre.x, reachX), edge(centre.y, -reachY), edge(centre.y, reachY),
                     wholePart(centre.x), wholePart(centre.y), circular});
}

}  // namespace game
