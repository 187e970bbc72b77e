#include "engine/base/Within.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace {

// In 32 bits, as `std::size_t` is on older phones, where an addition of a length read from outside wraps soonest.
using Size32 = std::uint32_t;
constexpr Size32 kLargest = 0xFFFFFFFF;

TEST(WithinTest, LengthsThatWouldWrapRoundDoNotFit) {
    struct Case {
        Size32 size, at, length;
        bool fits;
    };
    for (const auto& [size, at, length, fits] : {
             Case{20, 8, 12, true},
             {20, 20, 0, true},
             {20, 8, 13, false},
             {20, 21, 0, false},
             {20, 20, 0xFFFFFFF4, false},  // 20 + 0xFFFFFFF4 wraps round to 8
             {kLargest, 1, kLargest - 1, true},
             {kLargest, 2, kLargest - 1, false},  // wraps round to 0
             {kLargest - 1, kLargest, 0, false},
         }) {
        SCOPED_TRACE(testing::Message() << size << " " << at << " " << length);
        EXPECT_EQ(fitsWithin(size, at, length), fits);
        Size32 moved = at;
        EXPECT_EQ(skipWithin(size, moved, length), fits);
        EXPECT_EQ(moved, fits ? at + length : at);
    }
}

// The walk of a PNG file's chunks: a signature of 8 bytes, then a chunk that claims 0xFFFFFFF4 bytes after its
// length, type and checksum. Walking on by that much would bring it back to offset 8.
TEST(WithinTest, AWalkByLengthsFromOutsideEndsAtTheEnd) {
    constexpr Size32 kFraming = 12;
    constexpr Size32 kFileSize = 20;
    constexpr Size32 kClaimed = 0xFFFFFFF4;
    Size32 at = 8;
    int steps = 0;
    while (steps < 10 && skipWithin(kFileSize, at, kFraming) && skipWithin(kFileSize, at, kClaimed)) ++steps;
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(at, kFileSize);
}

}  // namespace
}  // namespace engine
