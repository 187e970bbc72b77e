#pragma once

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Builds the first scene, and tells whether the game can run.
    virtual bool onLaunch() = 0;
    /// The player has left the game, which may then be ended without a word.
    virtual void onBackground() {}
    /// The player is back.
    virtual void onForeground() {}
};

}  // namespace engine
