/*
 * Swaps the view that lies over the screen, and switches the main bar between its two sets of
 * tools to match. Opening any view but the garden ends the garden tutorial.
 */
#include "game/app/layers/Main2Layer.h"

#include "engine/action/Actions.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

void Main2Layer::addUINode(Node& view, bool hideMainLayer) {
    if (view.name() != "jia_huayuan") XinShouManager::getInstance().endGardenTutorial();
    // Also clears a view that is still sliding away.
    removeAllChildren();
    setUINode(&addChild(view));
    if (hideMainLayer) MainLayer::getInstance().setVisible(false);
    XinXiLayer::bar().addTool2();
}

void Main2Layer::removeUINode() {
    SoundManager::getInstance().stopAllLoopEffect();
    // Forgotten at once, though the view itself lives on for the half second of its slide.
    setUINode(nullptr);
    for (Node* view : children()) {
        const bool sideways = view->name() == "buxingjie_shoushi" || view->name() == "jia_huayuan";
        view->run(sequence(moveBy(0.5f, windowSize().at(sideways ? Vec2{1, 0} : Vec2{0, 1})), removeSelf()));
    }
    MainLayer::getInstance().setVisible(true);
    XinXiLayer::bar().addTool1();
}

}  // namespace game
