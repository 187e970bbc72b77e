#include "game/app/GameMain.h"

#include "engine/assets/Assets.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinShouLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"

namespace game {

void GameMain::onRun() {
    Engine::current().seedRandom(static_cast<std::uint64_t>(clockSeconds()));
    for (const std::string_view folder : {"common", "sound", "particle"}) assets().addSearchPath(folder);
    auto& scene = make<Scene>();
    Engine::current().runScene(scene);
    LocalManager::getInstance().readLocal();

    scene.addChild(MainLayer::getInstance());
    scene.addChild(Main2Layer::getInstance());
    scene.addChild(XinXiLayer::getInstance());
    scene.addChild(UiLayer::getInstance());
    scene.addChild(XinShouLayer::getInstance());
    scene.addChild(EffectLayer::getInstance());
}

}  // namespace game
