/*
 * Parses the option's text and writes `size` only once both sides have passed, so a rejected text
 * leaves the old value.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"

#include <CLI/CLI.hpp>

namespace platform {

/// Gives a program the option `--size WIDTHxHEIGHT`.
inline void addSizeOption(CLI::App& app, engine::Size& size) {
    // The app keeps this callback and runs it while parsing, so `size` must live until then.
    const auto take = [&size](const std::string& text) {
        constexpr int kSmallest = 120;
        constexpr int kLargest = engine::Image::kLargestSide;
        std::istringstream words(text);
        int width = 0;
        int height = 0;
        char between = 0;
        words >> width >> between >> height;
        // The height must end the text: 1280x720 passes, 1280x720p does not.
        if (words.fail() || !words.eof() || between != 'x' || std::min(width, height) < kSmallest ||
            std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", "give a size such as 1280x720, each side from 120 to 8192");
        }
        size = {static_cast<float>(width), static_cast<float>(height)};
    };
    app.add_option_function<std::string>("--size", take, "The size of the window, such as 1280x720")->type_name("WxH");
}

}  // namespace platform
