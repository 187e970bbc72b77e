#pragma once

#include "engine/ports/ImageCodec.h"

#include <cstddef>

namespace platform {

/// Reads PNG with libpng and JPEG with SDL2_image, and writes PNG with SDL2_image. It needs no window.
class SdlImageCodec : public engine::ImageCodec {
public:
    /// The most scans that a JPEG file may have; one with more is no picture. An encoder writes one scan for each
    /// channel, or, for a picture that is to show coarse first, one for each band of coefficients and each bit of them
    /// that it sends apart: the usual script writes ten for a colour picture and eighteen for one of four channels.
    /// Each scan costs the decoder a pass over every block of the channels that it covers, however few bytes it has,
    /// so that a file that repeats one would cost far more than its size.
    static constexpr std::size_t kMostScans = 32;

    engine::Image decode(std::string_view content, int largestSide) override;
    bool savePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace platform
