#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer that can dissolve tile by tile. Its grid lies over the whole window.
class GridNode : public Layer {
public:
    /// An action for this node: the tiles shrink away in a wave from the bottom left to the top right, and stay away.
    Action fadeOutTiles(float seconds, int columns, int rows);

protected:
    void drawTree(Canvas& canvas, const Placement& placement) override;

private:
    int columns_ = 1;
    int rows_ = 1;
    float progress_ = 0;
};

}  // namespace engine
