#include "platform/sdl/SdlImageCodec.h"

#include "platform/Owned.h"
#include "support/ManyScans.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <random>
#include <tuple>
#include <vector>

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
    std::string path = folder.path() / "picture";
    SdlImageCodec codec;
};

TEST_F(SdlImageCodecTest, NoiseSurvivesSavingAndLoading) {
    Image noise = Image::filled(301, 200, engine::kWhite);
    std::mt19937 random(1);
    for (auto& byte : noise.bytes) byte = static_cast<std::uint8_t>(random());

    ASSERT_TRUE(codec.savePng(noise, path));
    const Image loaded = codec.decode(written(), 301);
    EXPECT_EQ(loaded.width, 301);
    EXPECT_TRUE(loaded.bytes == noise.bytes);
    EXPECT_FALSE(codec.savePng(noise, path + "/no/such/folder.png"));
    EXPECT_FALSE(codec.savePng(noise, "/dev/full"));
}

TEST_F(SdlImageCodecTest, OpaquePicturesLoadUnlessTooLargeOrCutShort) {
    const Owned<SDL_Surface, SDL_FreeSurface> red(SDL_CreateRGBSurfaceWithFormat(0, 5, 300, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(red.get(), nullptr, SDL_MapRGB(red->format, 254, 0, 0));
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "PNG");
        ASSERT_EQ(jpeg ? IMG_SaveJPG(red.get(), path.c_str(), 100) : IMG_SavePNG(red.get(), path.c_str()), 0);
        const std::string content = written();

        EXPECT_EQ(codec.decode(content, 300).pixel(4, 299), Color::hex(0xFE0000));
        EXPECT_TRUE(codec.decode(content, 299).empty());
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
    ASSERT_NE(coded.find("\xFF\xD0"), std::string::npos);
    constexpr int kMostRepeats = SdlImageCodec::kMostScans - 1;  // after the scan that gives the blocks their shade
    for (const bool restarts : {false, true}) {
        for (const auto& [repeats, decodes] :
             {std::pair{0, true}, {kMostRepeats, true}, {kMostRepeats + 1, false}, {3000, false}}) {
            SCOPED_TRACE(testing::Message() << repeats << " repeated scans" << (restarts ? ", with restarts" : ""));
            const Image image = codec.decode(manyScanJpeg(16, 8, repeats, restarts), 16);
            EXPECT_EQ(image.empty(), !decodes);
            if (decodes) {
                EXPECT_EQ(image.pixel(15, 7), Color::hex(0xA0A0A0));
            }
        }
    }
}

// SDL2_image would hand the channels of printers' CMYK over as colours and alpha.
TEST_F(SdlImageCodecTest, OnlyGreyAndColourJpegFilesArePictures) {
    for (const auto& [channels, decodes] : {std::pair{1, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(testing::Message() << channels << " channels");
        EXPECT_EQ(codec.decode(manyScanJpeg(16, 8, 0, false, channels), 16).empty(), !decodes);
    }
}

const std::uint8_t kPinkThenClear[8] = {255, 160, 200, 255, 0, 0, 0, 0};

/// A PNG file of two pixels, in one of libpng's own formats, from pixels in that format.
std::string twoPixels(png_uint_32 format, const void* pixels) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = 2, .height = 1, .format = format};
    const bool mapped = format & PNG_FORMAT_FLAG_COLORMAP;
    const std::uint8_t indices[2] = {0, 1};
    if (mapped) image.colormap_entries = 2;
    std::size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, mapped ? indices : pixels, 0, mapped ? pixels : nullptr);
    std::string file(size, '\0');
    const bool written = png_image_write_to_memory(&image, file.data(), &size, 0, mapped ? indices : pixels, 0,
                                                   mapped ? pixels : nullptr);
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
    const std::uint16_t wide[8] = {0xFFFF, 0, 0, 0xFFFF, 0, 0, 0, 0};
    for (const auto& [kind, file, first, secondAlpha] : {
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
        const Image image = codec.decode(file, 4);
        ASSERT_EQ(image.bytes.size(), 8U);
        EXPECT_EQ(image.pixel(0, 0), first);
        EXPECT_EQ(image.pixel(1, 0).a, secondAlpha);
    }
}

/// Writes that many empty chunks of a kind that no decoder knows.
template <std::size_t kCount>
void writeEmptyChunks(png_structp writer) {
    for (std::size_t chunk = 0; chunk < kCount; ++chunk) {
        png_write_chunk(writer, reinterpret_cast<png_const_bytep>("prVt"), nullptr, 0);
    }
}

// Each chunk costs the decoder a little, however short, so a file of too many is refused before it is decoded.
TEST_F(SdlImageCodecTest, APngOfTooManyChunksIsNoPicture) {
    constexpr std::size_t kMostOthers = SdlImageCodec::kMostChunks - 3;  // besides the header, the pixels and the end
    const auto decode = [this](void (*addChunks)(png_structp)) {
        return codec.decode(writePng(2, 1, kPinkThenClear, PNG_INTERLACE_NONE, addChunks), 2);
    };
    EXPECT_EQ(decode(writeEmptyChunks<kMostOthers>).pixel(0, 0), (Color{255, 160, 200}));
    EXPECT_TRUE(decode(writeEmptyChunks<kMostOthers + 1>).empty());
}

// An interlaced picture costs up to twice as much to decode as a plain one of the same side.
TEST_F(SdlImageCodecTest, AnInterlacedPngIsHeldToThreeQuartersOfTheLargestSide) {
    const std::vector<std::uint8_t> pixels(8 * 8 * Image::kPixelBytes, 255);
    for (const auto& [interlace, side, decodes] : {
             std::tuple{PNG_INTERLACE_NONE, 8, true},
             {PNG_INTERLACE_ADAM7, 6, true},
             {PNG_INTERLACE_ADAM7, 7, false},
         }) {
        SCOPED_TRACE(testing::Message() << side << (interlace ? ", interlaced" : ""));
        EXPECT_EQ(codec.decode(writePng(side, 1, pixels.data(), interlace), 8).empty(), !decodes);
    }
}

/// zlib's framing of `bytes` in one stored block, which either ends the stream, with its checksum, or leaves it open as
/// if more were to come.
std::string storedStream(const std::string& bytes, bool ends) {
    const auto byte = [](std::size_t value) { return static_cast<char>(value & 0xFF); };
    std::string stream = {'\x78', '\x01', ends ? '\1' : '\0'};
    stream += {byte(bytes.size()), byte(bytes.size() >> 8), byte(~bytes.size()), byte(~bytes.size() >> 8)};
    stream += bytes;
    if (!ends) return stream;
    std::uint32_t sum = 1;
    std::uint32_t sumOfSums = 0;
    for (const char each : bytes) {
        sum = (sum + static_cast<unsigned char>(each)) % 65521;
        sumOfSums = (sumOfSums + sum) % 65521;
    }
    return stream + std::string{byte(sumOfSums >> 8), byte(sumOfSums), byte(sum >> 8), byte(sum)};
}

// A decoder that stops once the last row has come passes over whatever the data hold after it, even a stream that never
// ends, and so never inflates more than the rows. Rows that do not all come are no picture, interlaced or not.
TEST_F(SdlImageCodecTest, APngIsWholeOnceItsLastRowHasCome) {
    // A picture of one column and two rows, pink over clear. Interlaced, its first pass has the top row and its last
    // pass the bottom one, so that its data are the same.
    const std::string topRow = std::string(1, '\0') + "\xFF\xA0\xC8\xFF";
    const std::string bothRows = topRow + std::string(5, '\0');
    for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
        for (const auto& [rows, more, ends, decodes] : {
                 std::tuple{bothRows, 0, true, true},
                 {bothRows, 4000, true, true},
                 {bothRows, 4000, false, true},
                 {topRow, 0, true, false},
                 {topRow, 0, false, false},
             }) {
            SCOPED_TRACE(testing::Message() << rows.size() / 5 << " rows, " << more << " bytes more, "
                                            << (ends ? "ending" : "open") << (interlace ? ", interlaced" : ""));
            const Image image =
                codec.decode(writePngOfData(1, 2, interlace, storedStream(rows + std::string(more, '\7'), ends)), 4);
            EXPECT_EQ(image.empty(), !decodes);
            if (decodes && !image.empty()) {
                EXPECT_EQ(image.pixel(0, 0), (Color{255, 160, 200}));
                EXPECT_EQ(image.pixel(0, 1), engine::kTransparent);
            }
        }
    }
}

}  // namespace
}  // namespace platform
