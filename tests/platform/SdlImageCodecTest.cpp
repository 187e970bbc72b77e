/*
 * Checks that pictures are saved as PNG and that PNG and JPEG files are decoded to eight-bit RGBA,
 * while files that are too large, cut short or overloaded with scans give an empty image. The
 * input is made here, by the codec itself, by SDL_image, by libpng or by the helper that writes
 * JPEG scans. The fixture keeps one path in a temporary folder, and written() reads back whatever
 * was last saved there.
 */
#include "platform/sdl/SdlImageCodec.h"

#include "platform/Owned.h"
#include "support/ManyScans.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <random>

namespace platform {
namespace {

using engine::Color;
using engine::Image;

struct SdlImageCodecTest : testing::Test {
    std::string written() const {
        std::size_t length = 0;
        const Owned<void, SDL_free> bytes(SDL_LoadFile(path.c_str(), &length));
        return {static_cast<const char*>(bytes.get()), length};
    }

    TempFolder folder;
    // This is built from folder and so has to be declared after it, since members are initialised
    // in that order.
    std::string path = folder.path() / "picture";
    SdlImageCodec codec;
};

TEST_F(SdlImageCodecTest, NoiseSurvivesSavingAndLoading) {
    Image noise = Image::filled(301, 200, engine::kWhite);
    std::mt19937 random(1);
    // Alpha is random too, so the colours under transparent pixels must survive as well;
    // multiplying them by alpha on the way would lose them.
    for (auto& byte : noise.bytes) byte = static_cast<std::uint8_t>(random());

    ASSERT_TRUE(codec.savePng(noise, path));
    // The second argument is the longest side allowed, here exactly the width of the picture, so
    // the limit itself is still accepted.
    const Image loaded = codec.decode(written(), 301);
    EXPECT_EQ(loaded.width, 301);
    EXPECT_TRUE(loaded.bytes == noise.bytes);
    EXPECT_FALSE(codec.savePng(noise, path + "/no/such/folder.png"));
    // On Linux this device opens normally and then fails each write for lack of space, so the
    // error appears only once data is written out.
    EXPECT_FALSE(codec.savePng(noise, "/dev/full"));
}

TEST_F(SdlImageCodecTest, OpaquePicturesLoadUnlessTooLargeOrCutShort) {
    const Owned<SDL_Surface, SDL_FreeSurface> red(SDL_CreateRGBSurfaceWithFormat(0, 5, 300, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(red.get(), nullptr, SDL_MapRGB(red->format, 254, 0, 0));
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        ASSERT_EQ(jpeg ? IMG_SaveJPG(red.get(), path.c_str(), 100) : IMG_SavePNG(red.get(), path.c_str()), 0);
        const std::string content = written();

        // This is the last pixel of the last row, which is right only if every row before it was
        // read at the proper length.
        EXPECT_EQ(codec.decode(content, 300).pixel(4, 299), Color::hex(0xFE0000));
        // The picture is only 5 wide but 300 high, so it is the height that breaks the limit here.
        EXPECT_TRUE(codec.decode(content, 299).empty());
        // Every shortened PNG must be refused. For a JPEG only the first 200 lengths are tried,
        // because libjpeg merely warns when coded data ends early and fills in the rest.
        for (std::size_t length = 0; length < (jpeg ? 200 : content.size()); ++length) {
            EXPECT_TRUE(codec.decode(content.substr(0, length), 300).empty());
        }
    }
    EXPECT_TRUE(codec.decode("<svg width='1' height='1'></svg>", 300).empty());
}

// A scan costs the decoder a pass over every block, however few bytes it has, so a file that repeats one is refused
// before it is decoded. The scans are counted by walking the segments and the coded data, whose stuffed 0xFF bytes and
// restart markers are no segments of their own.
TEST_F(SdlImageCodecTest, AJpegFileWithTooManyScansIsNoPicture) {
    const std::string coded = manyScanJpeg(16, 8, 1, true);
    ASSERT_NE(coded.find("\xFF\x00"), std::string::npos);
    // This is the first restart marker, so finding it shows that the files made with restarts
    // below really contain some.
    ASSERT_NE(coded.find("\xFF\xD0"), std::string::npos);
    constexpr int kMostRepeats = SdlImageCodec::kMostScans - 1;  // after the scan that gives the blocks their shade
    for (const bool restarts : {false, true}) {
        // The counts lie on both sides of the limit: with the first scan added, kMostRepeats gives
        // exactly kMostScans and still decodes, and one more is refused.
        for (const auto& [repeats, decodes] :
             {std::pair{0, true}, {kMostRepeats, true}, {kMostRepeats + 1, false}, {3000, false}}) {
            SCOPED_TRACE(testing::Message() << repeats << " repeated scans" << (restarts ? ", with restarts" : ""));
            const Image image = codec.decode(manyScanJpeg(16, 8, repeats, restarts), 16);
            EXPECT_EQ(image.empty(), !decodes);
            if (decodes) {
                // The corner farthest from the start has the shade too, so the repeated scans left
                // the picture as the first one made it.
                EXPECT_EQ(image.pixel(15, 7), Color::hex(0xA0A0A0));
            }
        }
    }
}

// One opaque pixel and one fully transparent pixel, four bytes each.
const std::uint8_t kPinkThenClear[8] = {255, 160, 200, 255, 0, 0, 0, 0};

/// A PNG file of two pixels, in one of libpng's own formats, from pixels in that format.
std::string twoPixels(png_uint_32 format, const void* pixels) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 2, .height = 1, .format = format};
    const bool mapped = format & PNG_FORMAT_FLAG_COLORMAP;
    const std::uint8_t indices[2] = {0, 1};
    if (mapped) image.colormap_entries = 2;
    std::size_t size = 0;
    // Without a buffer libpng only works out the size, and the second call then writes the file.
    // In a format with a colour map the pixels passed are the two indices, and the caller's data
    // goes in as the map.
    png_image_write_to_memory(&image, nullptr, &size, 0, mapped ? indices : pixels, 0, mapped ? pixels : nullptr);
    std::string file(size, '\0');
    const bool written = png_image_write_to_memory(&image, file.data(), &size, 0, mapped ? indices : pixels, 0,
                                                   mapped ? pixels : nullptr);
    // A failed write gives an empty text, which the test checks for before decoding.
    return written ? file : "";
}

/// The same as RGBA, interlaced, which the simple writer cannot do.
std::string interlaced() { return writePng(2, 1, kPinkThenClear, PNG_INTERLACE_ADAM7); }

TEST_F(SdlImageCodecTest, EveryKindOfPngComesOutAsEightBitRgba) {
    struct Case {
        const char* kind;
        std::string file;
        Color first;
        std::uint8_t secondAlpha;
    };
    const Color pink{255, 160, 200};
    const std::uint8_t grey[2] = {255, 0};
    const std::uint8_t greyAndAlpha[4] = {255, 160, 0, 0};
    const std::uint8_t rgb[6] = {255, 160, 200, 0, 0, 0};
    // These values are linear light, which is converted on the way to eight bits. Only 0 and
    // 0xFFFF are used, and both ends stay the same under that conversion, so the red comes out
    // exact.
    const std::uint16_t wide[8] = {0xFFFF, 0, 0, 0xFFFF, 0, 0, 0, 0};
    for (const auto& [kind, file, first, secondAlpha] : {
             // Formats without an alpha channel must come out opaque, which is why the second
             // pixel here is expected at 255 and not at 0.
             Case{"grey", twoPixels(PNG_FORMAT_GRAY, grey), engine::kWhite, 255},
             Case{"grey and alpha", twoPixels(PNG_FORMAT_GA, greyAndAlpha), {255, 255, 255, 160}, 0},
             Case{"RGB", twoPixels(PNG_FORMAT_RGB, rgb), pink, 255},
             Case{"RGBA", twoPixels(PNG_FORMAT_RGBA, kPinkThenClear), pink, 0},
             Case{"palette with transparency", twoPixels(PNG_FORMAT_RGBA_COLORMAP, kPinkThenClear), pink, 0},
             Case{"sixteen bits", twoPixels(PNG_FORMAT_LINEAR_RGB_ALPHA, wide), {255, 0, 0}, 0},
             Case{"interlaced", interlaced(), pink, 0},
         }) {
        SCOPED_TRACE(kind);
        ASSERT_FALSE(file.empty());
        const Image image = codec.decode(file, 2);
        // Two pixels of four bytes, whatever the file used: one byte a pixel for grey, eight for
        // sixteen-bit RGBA.
        ASSERT_EQ(image.bytes.size(), 8U);
        EXPECT_EQ(image.pixel(0, 0), first);
        // Only the alpha of the second pixel is compared, so the colour beneath a clear pixel is
        // left open.
        EXPECT_EQ(image.pixel(1, 0).a, secondAlpha);
    }
}

}  // namespace
}  // namespace platform
