/*
 * Builds the engine over quiet ports, or over an off-screen window when a test draws, and steps it
 * frame by frame. PixelTest reads the drawn picture back and compares single pixels.
 */
#include "support/EngineTest.h"

using namespace engine;

// window has to be made before engine, which takes its renderer; it stays null when the test does
// not draw.
EngineTest::EngineTest(bool draws, Size size)
    : window(draws ? std::make_unique<platform::SdlWindow>(platform::WindowOptions{.size = size, .offscreen = true})
                   : nullptr),
      engine({draws ? window->renderer() : quietRenderer, codec, typesetter, speakers, saveFile, network, recordingHost,
              clock},
             {.windowSize = size, .assetFolder = assetFolder.path()}),
      scene(make<Scene>()) {
    engine.runScene(scene);
}

void EngineTest::wait(double seconds) {
    for (long frames = std::max(1L, std::lround(seconds / Engine::kFrameSeconds)); frames > 0; --frames)
        engine.update();
}

void EngineTest::tap(Vec2 point) {
    down(point);
    up(point);
}

void EngineTest::addPicture(const std::string& name, const Image& image) {
    ASSERT_TRUE(codec.savePng(image, assetFolder.write(name, "")));
}

Image PixelTest::pixels() {
    engine.draw();
    return window->renderer().readPixels();
}

testing::AssertionResult PixelTest::shows(Vec2 point, Color expected) {
    const Image image = pixels();
    // World y runs upwards and image rows run downwards: at a height of 100, y 30 is row 69.
    const Color seen = image.pixel(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
    const auto near = [](int one, int other) { return std::abs(one - other) <= 3; };
    if (near(seen.r, expected.r) && near(seen.g, expected.g) && near(seen.b, expected.b))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << +seen.r << ", " << +seen.g << ", " << +seen.b;
}
