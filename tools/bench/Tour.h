#pragma once

#include "bench/Stage.h"
#include "game/app/flow/ScreenManager.h"
#include "game/areas/street/Boutiques.h"

#include <string>
#include <vector>

namespace bench {

/// A screen of the game, or a shop opened over one.
struct Screen {
    std::string name;
    game::CURRENTSCENE scene;
    game::Boutique shop = game::Boutique::None;
};

const std::vector<Screen>& everyScreen();

/// The real game, past its tutorial, which can be sent to any screen.
class Tour {
public:
    explicit Tour(engine::Renderer& renderer);

    void visit(const Screen& screen);
    /// Lets that much time pass without drawing.
    void wait(double seconds, double step = engine::Engine::kFrameSeconds);
    void frame();

private:
    Stage stage_;
    engine::Engine engine_;
};

}  // namespace bench
