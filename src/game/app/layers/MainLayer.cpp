#include "game/app/layers/MainLayer.h"

namespace game {

void MainLayer::addUINode(Node* view) {
    if (view) setUINode(&addChild(*view));
}

}  // namespace game
