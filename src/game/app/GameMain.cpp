/*
 * Builds the scene once at launch: seeds chance, sets the search paths, reads the local data, and
 * then stacks the shared layers, the banner's backdrop and the drifting particles. Screens later
 * come and go inside these layers while the scene itself stays.
 */
#include "game/app/GameMain.h"

#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinShouLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"

namespace game {

namespace {

// The backdrop starts hidden, under a name by which it can be found. It hangs by its top centre
// from the top of a strip along the window's bottom: with a banner height of 100, its top edge
// lies at y = 100. The black picture behind it is stretched to the whole strip, so it also fills
// what the backdrop leaves free at the sides.
void addBannerBackdrop(Scene& scene) {
    constexpr Vec2 kTopCentre{0.5f, 1};
    const Size strip{windowSize().width, static_cast<float>(SDKManager::getInstance().getBannerHeight())};
    auto& backdrop = scene.add<Sprite>("ad.png");
    backdrop.setName(SDKManager::kBannerBackdrop);
    backdrop.setAnchor(kTopCentre);
    backdrop.setPosition(strip.at(kTopCentre));
    backdrop.setVisible(false);
    auto& black = backdrop.addChild(make<Sprite>("hei.png"), -1);
    black.setAnchor(kTopCentre);
    black.setPosition(backdrop.size().at(kTopCentre));
    black.stretchTo(strip);
}

void addFloatingSpecks(Scene& scene) {
    auto& specks = scene.add<ParticleSystem>("particle/beijng/particle_tu.plist");
    specks.setPosition(windowSize().centre());
    specks.setScale(ScreenManager::getScreenSmallScale());
}

}  // namespace

void GameMain::onRun() {
    Engine::current().seedRandom(static_cast<std::uint64_t>(clockSeconds()));
    // Set before anything is loaded, so that files in these folders are found by their short
    // names.
    for (const std::string_view folder : {"common", "sound", "particle"}) assets().addSearchPath(folder);
    auto& scene = make<Scene>();
    Engine::current().runScene(scene);
    // Read before the `getInstance` calls below, which make the layers on first use.
    LocalManager::getInstance().readLocal();

    scene.addChild(MainLayer::getInstance());
    scene.addChild(Main2Layer::getInstance());
    scene.addChild(XinXiLayer::getInstance());
    scene.addChild(ButtonLayer::getInstance());
    scene.addChild(UiLayer::getInstance());
    scene.addChild(XinShouLayer::getInstance());
    scene.addChild(EffectLayer::getInstance());
    XinXiLayer::getInstance().addHud();
    addBannerBackdrop(scene);
    addFloatingSpecks(scene);
}

}  // namespace game
