#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

/// Holds the current screen, and hears the back key.
class MainLayer final : public GameLayer<MainLayer> {
public:
    /// The current screen's view.
    GAME_NODE_PROPERTY(Node, UINode);

    /// Adds a view and makes it the current one; none is ignored.
    void addUINode(Node* view);
    /// The back key opens the exit dialog, once the privacy terms are accepted.
    void onKeyReleased(Key key, Event& event) override;

private:
    void onEnter() override { listenForKeys(); }
};

}  // namespace game
