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

#include <array>
#include <random>

using engine::Image;

namespace {

constexpr int kSide = game::AppManager::kLargestIconSide;
constexpr std::size_t kLargestBody = game::AppManager::kLargestIconBody;
/// A decode of a few milliseconds wavers by about a tenth between one run and the next.
constexpr double kLimit = 1.1;
constexpr int kRounds = 10;

/// Every pixel different, so that nothing compresses: the costliest that a real icon can be.
Image noise() {
    Image image = Image::filled(kSide, kSide, engine::kWhite);
    std::mt19937 random(1);
    for (auto& byte : image.bytes) byte = static_cast<std::uint8_t>(random());
    return image;
}

std::string png(const Image& image, int interlace, void (*addChunks)(png_structp)) {
    return writePng(image.width, image.height, image.bytes.data(), interlace, addChunks);
}

std::string plainPng(const Image& image) { return png(image, PNG_INTERLACE_NONE, nullptr); }

/// Chunks of a name that libpng does not know, each empty, before the image's data, as many as the body can hold.
std::string manyChunks(const Image&) {
    return png(Image::filled(kSide, kSide, engine::kWhite), PNG_INTERLACE_NONE, [](png_structp writer) {
        for (std::size_t chunk = 0; chunk < kLargestBody / 12 - 1000; ++chunk) {
            png_write_chunk(writer, reinterpret_cast<png_const_bytep>("prVt"), nullptr, 0);
        }
    });
}

/// The image's data in chunks of six bytes, the least that libpng writes.
std::string tinyDataChunks(const Image&) {
    return png(Image::filled(kSide, kSide, engine::kWhite), PNG_INTERLACE_NONE,
               [](png_structp writer) { png_set_compression_buffer_size(writer, 6); });
}

std::string interlaced(const Image& image) { return png(image, PNG_INTERLACE_ADAM7, nullptr); }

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
std::string endlessData(const Image&) {
    return png(Image::filled(1, 1, engine::kWhite), PNG_INTERLACE_NONE,
               [](png_structp writer) { writeChunk(writer, "IDAT", deflatedZeros(1024)); });
}

void pictures(benchmark::State& state, std::string (*subject)(const Image&), bool decodes) {
    platform::SdlImageCodec codec;
    const Image icon = noise();
    const std::string plain = plainPng(icon);
    const std::string content = subject(icon);
    if (content.size() > kLargestBody) return bench::fail(state, "the picture is larger than an icon may be");
    if (codec.decode(content, kSide).empty() == decodes) return bench::fail(state, "the picture was misread");
    state.counters["bytes"] = static_cast<double>(content.size());
    bench::compare(
        state, kLimit, [&] { benchmark::DoNotOptimize(codec.decode(content, kSide)); },
        [&] { benchmark::DoNotOptimize(codec.decode(plain, kSide)); });
}

std::string jpegRepeatingItsScans(const Image&) { return manyScanJpeg(kSide, kSide, 4000); }
std::string jpegOfTheMostScans(const Image&) {
    return manyScanJpeg(kSide, kSide, platform::SdlImageCodec::kMostScans - 1);
}

BENCHMARK_CAPTURE(pictures, jpeg_repeating_its_scans, jpegRepeatingItsScans, false)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, jpeg_of_the_most_scans, jpegOfTheMostScans, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_many_chunks, manyChunks, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_tiny_data_chunks, tinyDataChunks, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_interlaced, interlaced, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_inflating_text, inflatingText, true)->Iterations(kRounds);
BENCHMARK_CAPTURE(pictures, png_of_endless_data, endlessData, true)->Iterations(kRounds);

}  // namespace
