/*
 * Checks which window sizes the constructor accepts: a zero width, a negative height or a height
 * of 9000 throws, while 200 by 100 opens offscreen.
 */
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(SdlWindow, RefusesASizeThatTheGameCannotBePlayedAt) {
    for (const engine::Size size : {engine::Size{0, 768}, {1024, -768}, {1024, 9000}}) {
        EXPECT_THROW(SdlWindow({.size = size, .offscreen = true}), std::runtime_error)
            << size.width << " x " << size.height;
    }
    EXPECT_NO_THROW(SdlWindow({.size = {200, 100}, .offscreen = true}));
}

}  // namespace
}  // namespace platform
