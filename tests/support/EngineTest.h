#pragma once

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "platform/quiet/QuietPorts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/PangoTypesetter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

/// An engine with an empty running scene, quiet ports and an asset folder of its own. It draws nothing.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(bool draws = false, engine::Size window = {200, 100});

    /// Runs that many seconds of frames; at least one frame.
    void wait(double seconds = 0);
    void down(engine::Vec2 point) { engine.touch(engine::TouchPhase::Began, point); }
    void move(engine::Vec2 point) { engine.touch(engine::TouchPhase::Moved, point); }
    void up(engine::Vec2 point) { engine.touch(engine::TouchPhase::Ended, point); }
    void tap(engine::Vec2 point);
    /// Puts a picture among the assets.
    void addPicture(const std::string& name, const engine::Image& image);

    TempFolder assetFolder;
    std::unique_ptr<platform::SdlWindow> window;
    platform::QuietRenderer quietRenderer;
    platform::SdlImageCodec codec;
    platform::PangoTypesetter typesetter;
    platform::RecordingAudio speakers;
    platform::MemorySaveFile saveFile;
    platform::OfflineTransport network;
    platform::RecordingHost recordingHost;
    platform::VirtualClock clock;
    engine::Engine engine;
    engine::Scene& scene;
};

/// An engine that draws for real, off screen.
class PixelTest : public EngineTest {
protected:
    explicit PixelTest(engine::Size size = {200, 100}) : EngineTest(true, size) {}

    /// Draws the scene into the window and reads it back.
    engine::Image pixels();
    /// Draws the scene, and tells whether the pixel at that point of the world is nearly that colour.
    testing::AssertionResult shows(engine::Vec2 point, engine::Color expected);
};
