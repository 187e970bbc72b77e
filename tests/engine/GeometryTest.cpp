/*
 * Checks that a map and its inverse cancel out, and that a map of zeros, which has no true
 * inverse, leaves nothing to hit.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Transform, InverseUndoesATurnedAndMirroredMap) {
    // The right-hand map acts first: the unit box becomes x 4 to 5 and y 0 to 3, then x 10 to 16
    // and y 10 to 12.
    const Transform map = Transform{0, -2, 2, 0, 10, 20} * Transform{-1, 0, 0, 3, 5, 0};
    const Vec2 back = map.inverse().apply(map.apply({7, -3}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -3, 1e-4);
    EXPECT_EQ(map.bounds({0, 0, 1, 1}), (Rect{10, 10, 6, 2}));
}

TEST(Transform, NothingIsHitThroughAMapThatFlattensEverything) {
    EXPECT_FALSE(Rect::around({}, {4000, 4000}).contains(Transform{0, 0, 0, 0, 5, 5}.inverse().apply({5, 5})));
}
