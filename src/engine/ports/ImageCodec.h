#pragma once

#include "engine/base/Image.h"
#include "engine/ports/Port.h"

#include <string>
#include <string_view>

namespace engine {

/// Turns picture files into pixels and back.
class ImageCodec : public Port {
public:
    /// Decodes the content of a PNG or JPEG file. The image is empty when the content is no such picture, or when a
    /// side would be longer than `largestSide`; that is found out before any memory is spent on it.
    virtual Image decode(std::string_view content, int largestSide) = 0;
    /// Writes a PNG file, and tells whether that worked.
    virtual bool savePng(const Image& image, const std::string& path) = 0;
};

}  // namespace engine
