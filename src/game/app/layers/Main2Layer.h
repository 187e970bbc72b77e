#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

/// Holds the place that is opened over a screen: a boutique, a cooking game, a furniture shop or the garden.
class Main2Layer final : public GameLayer<Main2Layer> {
public:
    /// The open view.
    GAME_NODE_PROPERTY(Node, UINode);

    /// Opens the view in place of any other, and gives the main bar its leave button.
    void addUINode(Node& view, bool hideMainLayer);
    /// Slides the view away, and brings the screen and the main bar back.
    void removeUINode();
};

}  // namespace game
