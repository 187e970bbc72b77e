// What decoding a picture that a server can send as an icon costs, against decoding a real icon of the largest side.
// Only PNG files, which libpng reads, and JPEG files, which SDL2_image reads, reach a decoder: the codec refuses any
// other kind by its first bytes.

#include "bench/Comparison.h"
#include "game/promo/apps/AppManager.h"
#include "platform/sdl/SdlImageCodec.h"
#include "support/ManyScans.h"
#include "support/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <random>

using engine::Image;

namespace {

constexpr int kSide = game::AppManager::kLargestIconSide;
constexpr std::size_t kLargestBody = game::AppManager::kLargestIconBody;
/// A decode of a few milliseconds wavers by about a tenth between one run and the next, and more on a busy machine.
constexpr double kLimit = 1.25;
constexpr int kRounds = 10;

/// An icon as a renderer draws one: a disc shaded by gradients on a flat ground, with the faint grain of its dithering.
/// Its file is a fifth of its pixels, and it costs about as much a pixel to decode as the game's own icons, whose
/// files are a sixth to a quarter of theirs. Noise, whose every pixel differs, costs only half as much: libpng stores
/// it as it is, and inflating that is copying.
Image realIcon(int side = kSide) {
    Image image = Image::filled(side, side, engine::kWhite);
    std::mt19937 random(1);
    const int centre = side / 2;
    const int radius = side * 2 / 5;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const bool inside =
                (column - centre) * (column - centre) + (row - centre) * (row - centre) < radius * radius;
            const std::array<int, 3> shade =
                inside ? std::array{column / 4, row / 4, (column + row) / 8} : std::array{240, 200, 90};
            std::uint8_t* pixel =
                image.bytes.data() + (static_cast<std::size_t>(row) * side + column) * Image::kPixelBytes;
            const int grain = static_cast<int>(random() % 5) - 2;
            for (std::size_t channel = 0; channel < shade.size(); ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(std::clamp(shade[channel] + grain, 0, 255));
            }
        }
    }
    return image;
}

std::string png(const Image& image, int interlace, void (*addChunks)(png_structp)) {
    return writePng(image.width, image.height, image.bytes.data(), interlace, addChunks);
}

std::string plainPng(const Image& image) { return png(image, PNG_INTERLACE_NONE, nullptr); }

/// Chunks of a name that libpng does not know, each empty, before the image's data of a white picture: as many as the
/// body can hold, or as many as a file may have (less one for the header, one for the pixels and one for the end).
template <std::size_t kChunks>
std::string manyChunks(const Image&) {
    return png(Image::filled(kSide, kSide, engine::kWhite), PNG_INTERLACE_NONE, [](png_structp writer) {
        for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
            png_write_chunk(writer, reinterpret_cast<png_const_bytep>("prVt"), nullptr, 0);
        }
    });
}
constexpr std::size_t kChunksTheBodyHolds = kLargestBody / 12 - 1000;
constexpr std::size_t kMostOtherChunks = platform::SdlImageCodec::kMostChunks - 3;

/// The image's data in chunks of six bytes, the least that libpng writes.
std::string tinyDataChunks(const Image&) {
    return png(Image::filled(kSide, kSide, engine::kWhite), PNG_INTERLACE_NONE,
               [](png_structp writer) { png_set_compression_buffer_size(writer, 6); });
}

/// A real icon, interlaced, of the largest side that an interlaced file may have.
std::string interlaced(const Image&) {
    constexpr auto kInterlacedSide = static_cast<int>(kSide * platform::SdlImageCodec::kInterlacedShare);
    return png(realIcon(kInterlacedSide), PNG_INTERLACE_ADAM7, nullptr);
}

/// zlib's stream of that many mebibytes of zero bytes.
std::string deflatedZeros(int mebibytes) {
    std::string zeros(1 << 20, '\0');
    std::string stream;
    z_stream zlib{};
    deflateInit(&zlib, Z_BEST_COMPRESSION);
    std::array<char, 1 << 16> out{};
    for (int piece = 0; piece < mebibytes; ++piece) {
        zlib.next_in = reinterpret_cast<Bytef*>(zeros.data());
        zlib.avail_in = static_cast<uInt>(zeros.size());
        const int flush = piece + 1 == mebibytes ? Z_FINISH : Z_NO_FLUSH;
        do {
            zlib.next_out = reinterpret_cast<Bytef*>(out.data());
            zlib.avail_out = out.size();
            deflate(&zlib, flush);
            stream.append(out.data(), out.size() - zlib.avail_out);
        } while (zlib.avail_out == 0);
    }
    deflateEnd(&zlib);
    return stream;
}

void writeChunk(png_structp writer, const char* name, const std::string& data) {
    png_write_chunk(writer, reinterpret_cast<png_const_bytep>(name), reinterpret_cast<png_const_bytep>(data.data()),
                    data.size());
}

/// Compressed text that inflates to the most that libpng takes in one chunk, in as many chunks as the body holds.
std::string inflatingText(const Image&) {
    return png(Image::filled(kSide, kSide, engine::kWhite), PNG_INTERLACE_NONE, [](png_structp writer) {
        static const std::string chunk = std::string("Comment\0\0", 9) + deflatedZeros(7);
        for (std::size_t written = 0; written + chunk.size() < kLargestBody - 100'000; written += chunk.size() + 12) {
            writeChunk(writer, "zTXt", chunk);
        }
    });
}

/// A picture of one pixel whose compressed data go on past its row: a GiB of zeros, in a MiB of the body.
std::string endlessData(const Image&) { return writePngOfData(1, 1, PNG_INTERLACE_NONE, deflatedZeros(1024)); }

void pictures(benchmark::State& state, std::string (*subject)(const Image&), bool decodes) {
    platform::SdlImageCodec codec;
    const Image icon = realIcon();
    const std::string plain = plainPng(icon);
    const std::string content = subject(icon);
    if (content.size() > kLargestBody) return bench::fail(state, "the picture is larger than an icon may be");
    if (codec.decode(content, kSide).empty() == decodes) return bench::fail(state, "the picture was misread");
    bench::compare(
        state, kLimit, [&] { benchmark::DoNotOptimize(codec.decode(content, kSide)); },
        [&] { benchmark::DoNotOptimize(codec.decode(plain, kSide)); });
    state.counters["bytes"] = static_cast<double>(content.size());
}

std::string jpegRepeatingItsScans(const Image&) { return manyScanJpeg(kSide, kSide, 4000); }
std::string jpegOfTheMostScans(const Image&) {
    return manyScanJpeg(kSide, kSide, platform::SdlImageCodec::kMostScans - 1);
}
std::string colourJpegOfTheMostScans(const Image&) {
    return manyScanJpeg(kSide, kSide, platform::SdlImageCodec::kMostScans - 3, false, 3);
}
std::string fourChannelJpegOfTheMostScans(const Image&) {
    return manyScanJpeg(kSide, kSide, platform::SdlImageCodec::kMostScans - 4, false, 4);
}
// Real icons of other kinds, for scale.
std::string noisePng(const Image&) {
    Image noise = Image::filled(kSide, kSide, engine::kWhite);
    std::mt19937 random(1);
    for (auto& byte : noise.bytes) byte = static_cast<std::uint8_t>(random());
    return plainPng(noise);
}
std::string whitePng(const Image&) { return plainPng(Image::filled(kSide, kSide, engine::kWhite)); }

BENCHMARK_CAPTURE(pictures, jpeg_repeating_its_scans, jpegRepeatingItsScans, false)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, jpeg_of_the_most_scans, jpegOfTheMostScans, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, colour_jpeg_of_the_most_scans, colourJpegOfTheMostScans, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, four_channel_jpeg_of_the_most_scans, fourChannelJpegOfTheMostScans, false)
    ->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_white, whitePng, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_noise, noisePng, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_too_many_chunks, manyChunks<kChunksTheBodyHolds>, false)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_the_most_chunks, manyChunks<kMostOtherChunks>, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_tiny_data_chunks, tinyDataChunks, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_interlaced, interlaced, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_inflating_text, inflatingText, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_endless_data, endlessData, true)->Iterations(kRounds);

}  // namespace
