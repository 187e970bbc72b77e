#include "engine/base/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kPink{255, 160, 200, 255};

// Large pictures keep their bytes in pages of their own, small ones on the heap: both must behave alike.
TEST(ImageTest, PixelsCopyResizeAndCompareAtEverySize) {
    for (const int side : {3, 700, 1100}) {
        SCOPED_TRACE(side);
        Image image = Image::filled(side, side, kTransparent);
        EXPECT_EQ(image.bytes.size(), std::size_t(side) * side * Image::kPixelBytes);
        EXPECT_EQ(image.pixel(side - 1, side - 1), kTransparent);
        image.setPixel(side - 1, side - 1, kPink);

        Image copy = image;
        EXPECT_TRUE(copy.bytes == image.bytes);
        copy.setPixel(0, 0, kBlack);
        EXPECT_FALSE(copy.bytes == image.bytes);
        EXPECT_EQ(image.pixel(0, 0), kTransparent);

        copy = image;
        const Image moved = std::move(copy);
        EXPECT_EQ(moved.pixel(side - 1, side - 1), kPink);

        PixelBytes bytes = image.bytes;
        bytes.resize(bytes.size() + 5);
        EXPECT_EQ(bytes[bytes.size() - 1], 0);
        EXPECT_EQ(bytes[image.bytes.size() - 4], kPink.r);
        bytes.resize(4);
        EXPECT_EQ(bytes.size(), 4U);
        EXPECT_FALSE(bytes == image.bytes);
    }
    EXPECT_TRUE(PixelBytes(0).empty());
}

}  // namespace
}  // namespace engine
