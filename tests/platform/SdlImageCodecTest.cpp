#include "platform/sdl/SdlImageCodec.h"

#include "platform/Owned.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <random>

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

}  // namespace
}  // namespace platform
