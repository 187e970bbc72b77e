/*
 * Builds a frame of either kind and puts it on the node in place of the one before.
 */
#include "game/extras/selection/SelectOperateManager.h"

#include "game/extras/selection/SelectOperateViews.h"

namespace game {

void SelectOperateManager::addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop) {
    auto& frame = make<SelectOperateView>();
    frame.setLeftBottom(leftBottom);
    frame.setRightTop(rightTop);
    select(node, frame);
}

void SelectOperateManager::addSelectOperateNoMove(Node& node) { select(node, make<SelectOperateNoMoveView>()); }

void SelectOperateManager::select(Node& node, SelectionFrame& frame) {
    // The old frame's onExit clears frame_, so it goes before the new one is stored.
    removeSelectOperate();
    frame_ = frame;
    frame.putOn(node);
}

}  // namespace game
