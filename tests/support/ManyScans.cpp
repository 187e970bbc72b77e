#include "support/ManyScans.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr int kBlockSide = 8;
constexpr int kLongestEndOfBandRun = 32767;
constexpr unsigned kEndOfImage = 0xD9;
constexpr unsigned kFirstRestart = 0xD0;
constexpr int kRestartMarkers = 8;

/// Coded data: bits from the highest, with a zero after every 0xFF, as the format has it.
class Bits {
public:
    void put(unsigned bits, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            byte_ = static_cast<std::uint8_t>(byte_ << 1 | (bits >> bit & 1));
            if (++filled_ < 8) continue;
            bytes_ += static_cast<char>(byte_);
            if (byte_ == 0xFF) bytes_ += '\0';
            filled_ = 0;
        }
    }
    /// Ends the data, filling the last byte with ones.
    std::string take() {
        while (filled_ != 0) put(1, 1);
        return std::exchange(bytes_, {});
    }

private:
    std::string bytes_;
    std::uint8_t byte_ = 0;
    int filled_ = 0;
};

std::string marker(unsigned code) { return {'\xFF', static_cast<char>(code)}; }

std::string segment(unsigned code, const std::string& body) {
    const std::size_t length = body.size() + 2;
    return marker(code) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + body;
}

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) text += static_cast<char>(value);
    return text;
}

/// The coded data of a scan over `blocks` blocks, each interval of which `code` writes.
std::string scanData(int blocks, bool restarts, void (*code)(Bits&, int blocks)) {
    Bits bits;
    if (!restarts) {
        code(bits, blocks);
        return bits.take();
    }
    std::string data;
    for (int block = 0; block < blocks; ++block) {
        code(bits, 1);
        data += bits.take();
        if (block + 1 < blocks) data += marker(kFirstRestart + block % kRestartMarkers);
    }
    return data;
}

/// The first block's shade is 255 (category 8, coded "10", and its eight bits), each next one's the same ("0").
void firstCoefficients(Bits& bits, int blocks) {
    bits.put(0b10, 2);
    bits.put(0xFF, 8);
    for (int block = 1; block < blocks; ++block) bits.put(0, 1);
}

/// Runs of blocks whose finer coefficients are all zero: the run of 2^r and r more bits is coded as r, in four bits.
void emptyBands(Bits& bits, int blocks) {
    for (int left = blocks; left > 0;) {
        const int run = std::min(left, kLongestEndOfBandRun);
        int power = 0;
        while (2 << power <= run) ++power;
        bits.put(static_cast<unsigned>(power), 4);
        bits.put(static_cast<unsigned>(run - (1 << power)), power);
        left -= run;
    }
}

}  // namespace

std::string manyScanJpeg(int width, int height, int repeats, bool restarts) {
    const int blocks = ((width + kBlockSide - 1) / kBlockSide) * ((height + kBlockSide - 1) / kBlockSide);
    std::string file = marker(0xD8);
    file += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));  // every step of quantisation 1
    file += segment(0xC2, bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0}));
    // The shades' table: category 0 is "0", 8 is "10". The bands' table: runs of 2^0 to 2^14 blocks, in four bits.
    file += segment(0xC4, bytes({0x00, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}));
    std::string bands = bytes({0x10, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int power = 0; power < 15; ++power) bands += static_cast<char>(power << 4);
    file += segment(0xC4, bands);
    if (restarts) file += segment(0xDD, bytes({0, 1}));
    file += segment(0xDA, bytes({1, 1, 0, 0, 0, 0})) + scanData(blocks, restarts, firstCoefficients);
    const std::string repeated = segment(0xDA, bytes({1, 1, 0, 1, 63, 0})) + scanData(blocks, restarts, emptyBands);
    for (int scan = 0; scan < repeats; ++scan) file += repeated;
    return file + marker(kEndOfImage);
}
