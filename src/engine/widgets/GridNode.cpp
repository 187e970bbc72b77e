/*
 * Dissolves a layer by drawing its whole tree once for each tile, clipped to what is left of that
 * tile. The action from fadeOutTiles() only stores the grid and the progress, which drawTree()
 * reads.
 */
#include "engine/widgets/GridNode.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
/// The share of the whole fade that one tile takes to go.
constexpr float kTileShare = 0.35f;
}  // namespace

Action GridNode::fadeOutTiles(float seconds, int columns, int rows) {
    return tween(seconds, [=, this](Node&) -> Blender {
        columns_ = columns;
        rows_ = rows;
        return [this](Node&, float progress) { progress_ = progress; };
    });
}

void GridNode::drawTree(Canvas& canvas, const Placement& placement) {
    if (progress_ <= 0) return Layer::drawTree(canvas, placement);
    const Size tile{windowSize().width / static_cast<float>(columns_), windowSize().height / static_cast<float>(rows_)};
    // A single tile would otherwise divide zero by zero.
    const auto diagonals = static_cast<float>(std::max(1, columns_ + rows_ - 2));
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // In a grid of 3 by 3 the first tile shrinks from progress 0 to 0.35, the last from
            // 0.65 to 1.
            const float start = static_cast<float>(column + row) / diagonals * (1 - kTileShare);
            const float left = 1 - std::clamp((progress_ - start) / kTileShare, 0.0f, 1.0f);
            const Vec2 middle = tile.at({static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
            const Rect shown = Rect::around(middle, tile * left);
            // What is narrower than one unit is skipped, which also saves drawing the tree for
            // tiles that are gone.
            if (std::min(shown.width, shown.height) < 1) continue;
            canvas.clipped(shown, [&] { Layer::drawTree(canvas, placement); });
        }
    }
}

}  // namespace engine
