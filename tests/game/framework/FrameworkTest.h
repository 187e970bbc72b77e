#pragma once

#include "game/app/layers/EffectLayer.h"
#include "game/framework/views/BaseView.h"
#include "play/GameTest.h"
#include "support/TempFolder.h"

/// The running game with nothing in its scene but an empty stage and the effect layer. Its window shows what was drawn
/// for 1024 x 768 at twice the size, with room to spare at the sides.
class FrameworkTest : public GameTest {
protected:
    static constexpr engine::Size kWindow{2100, 1536};

    void SetUp() override;
    /// Starts the game and clears its scene.
    void launch();

    void wait(double seconds) { game().wait(seconds); }
    void down(engine::Vec2 point) { game().touch(engine::TouchPhase::Began, point); }
    void move(engine::Vec2 point) { game().touch(engine::TouchPhase::Moved, point); }
    void up(engine::Vec2 point) { game().touch(engine::TouchPhase::Ended, point); }
    /// Goes down, moves that far in one step, lifts, and lets what follows come to rest.
    void swipe(engine::Vec2 from, engine::Vec2 offset);

    /// Puts a picture among the assets.
    void addPicture(const std::string& name, const engine::Image& image);
    /// Gives the view a main layout with those children, fitted to the window's height.
    void giveLayout(game::BaseView& view, std::string_view children);

    engine::Node& stage() { return *stage_; }
    static game::EffectLayer& effects() { return game::EffectLayer::getInstance(); }

    TempFolder files;

private:
    engine::Weak<engine::Node> stage_;
    int layouts_ = 0;
};

/// Whether two points are the same but for rounding.
testing::AssertionResult isAt(engine::Vec2 seen, engine::Vec2 expected);
