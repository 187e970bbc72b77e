#pragma once

#include "engine/ports/ImageCodec.h"

#include <cstddef>

namespace platform {

/// Reads PNG with libpng and JPEG with SDL2_image, and writes PNG with SDL2_image. It needs no window.
class SdlImageCodec : public engine::ImageCodec {
public:
    /// The most scans that a JPEG file may have; one with more is no picture. An encoder writes one scan for each
    /// channel, or, for a picture that is to show coarse first, one for each band of coefficients and each bit of them
    /// that it sends apart: the usual script writes ten for a colour picture. Each scan costs the decoder a pass over
    /// every block of the channels that it covers, however few bytes it has, so that a file that repeats one would cost
    /// far more than its size; a colour picture of this many scans costs about as much as a real PNG icon of its side.
    static constexpr std::size_t kMostScans = 32;
    /// The most chunks that a PNG file may have, its header and its end among them; one with more is no picture. An
    /// encoder writes the pixels of a picture of a thousand rows and columns in a few hundred chunks of 8 KiB or in
    /// fewer larger ones, and seldom more than a dozen of any other kind, so that no real file comes near this. Each
    /// chunk costs the decoder a little, however short, so that as many empty ones as an icon's body holds would cost
    /// more than twice as much as a picture.
    static constexpr std::size_t kMostChunks = 10'000;
    /// The share of the largest side that an interlaced PNG file may have. Its rows come in seven passes, each of them
    /// unfiltered and spread over the picture on its own, so that it costs libpng up to twice as much as a plain one
    /// of the same side; held to three quarters of the side, it has a little over half the pixels. Real icons are
    /// seldom interlaced.
    static constexpr double kInterlacedShare = 0.75;

    engine::Image decode(std::string_view content, int largestSide) override;
    bool savePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace platform
