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
};

}  // namespace game
