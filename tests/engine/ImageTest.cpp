#include "engine/base/Image.h"
#include "engine/base/Sanitizer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kPink{255, 160, 200, 255};

// Small pictures lie in the heap, large ones where the system maps them in pages of their own, with huge pages for
// every whole stretch that they fill: all must behave alike.
TEST(ImageTest, PixelsCopyResizeAndCompareAtEverySize) {
    for (const int side : {3, 700, 1024, 1100}) {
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

/// Pictures of every kind: in the heap, and, where large ones are mapped, without a huge page and with one.
constexpr int kSides[] = {100, 600, 1100};

PixelBytes bytesOfPicture(int side) { return PixelBytes(std::size_t(side) * side * Image::kPixelBytes); }

TEST(ImageDeathTest, TheAddressSanitizerSeesTheEndOfEveryPicture) {
#if !PELMARIN_ADDRESS_SANITIZER
#ifdef PELMARIN_SANITIZE_BUILD
    FAIL() << "the sanitize build does not know that it runs under the address sanitizer";
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
#endif
    for (const int side : kSides) {
        PixelBytes bytes = bytesOfPicture(side);
        EXPECT_DEATH(bytes.data()[bytes.size()] = 1, "heap-buffer-overflow") << side;
    }
}

TEST(ImageDeathTest, AnIndexPastTheEndIsRefusedWhereTheLibraryChecksItsOwn) {
#ifndef _GLIBCXX_ASSERTIONS
    GTEST_SKIP() << "built without the standard library's checks";
#endif
    for (const int side : kSides) {
        PixelBytes bytes = bytesOfPicture(side);
        EXPECT_DEATH(bytes[bytes.size()] = 1, "Assertion") << side;
    }
}

}  // namespace
}  // namespace engine
