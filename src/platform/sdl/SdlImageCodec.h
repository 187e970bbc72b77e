#pragma once

#include "engine/ports/ImageCodec.h"

namespace platform {

/// Reads PNG with libpng and JPEG with SDL2_image, and writes PNG with SDL2_image. It needs no window.
class SdlImageCodec : public engine::ImageCodec {
public:
    engine::Image decode(std::string_view content, int largestSide) override;
    bool savePng(const engine::Image& image, const std::string& path) override;
};

}  // namespace platform
