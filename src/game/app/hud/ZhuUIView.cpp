/*
 * Runs the main bar, which shows one of two button groups, and turns taps into screen changes,
 * dialogs, photos or leaving a place. A touch first picks a button, under the guide's control
 * while a guide runs; the release marks that button and acts on its name. A button's opacity
 * doubles as its state: marking sets kOwnedOpacity, and clearing restores kAvailableOpacity.
 */
#include "game/app/hud/ZhuUIView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/street/Boutiques.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/achievements/ChengJiuView.h"
#include "game/data/favourites/ShouCangView.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr std::string_view kGlowName = "guangquan";
constexpr float kGlowScale = 0.1f;
constexpr float kUnmarkedScale = 0.9f;
constexpr float kBlinkSeconds = 0.5f;

bool isOn(CURRENTSCENE scene) { return ScreenManager::getInstance().getCurrentScene() == scene; }

void goTo(CURRENTSCENE scene) {
    // Asking for the screen already shown does nothing, so it isn't taken down and rebuilt.
    if (!isOn(scene)) ScreenManager::getInstance().changeScene(scene);
}

/// Photographs the stage without the show's summary.
void takePhoto() {
    const Node* screen = MainLayer::getInstance().getUINode();
    // Looked up at the stage show only; elsewhere the pointer stays null and the photo is taken
    // with nothing hidden.
    Node* summary = screen && isOn(SCENE_PAIDUI) ? screen->find("zhongjie_ui") : nullptr;
    if (summary) summary->setVisible(false);
    ButtonLayer::getInstance().onSave();
    if (summary) summary->setVisible(true);
}

void leave() {
    Main2Layer::getInstance().removeUINode();
    XinShouManager::getInstance().advanceFrom(kStepLeaveShop);
    // Leaving the stage show leads to the world map. On other screens, removing the layout from
    // Main2Layer is enough and the screen stays.
    if (isOn(SCENE_PAIDUI)) goTo(SCENE_DITU);
}

}  // namespace

void ZhuUIView::onRun() {
    loadUI("sp_csb/zhuui.csb", ALIGN_BOTTOM_LEFT, SCALE_FIT);
    addTool1();
    addChengJiuAction();
}

bool ZhuUIView::onTouchBegan(const Touch& touch, Event&) {
    XinShouManager& guide = XinShouManager::getInstance();
    if (guide.isRunning()) {
        setClickNode(guide.admit(touch, {{kStepOpenFinder, &ui("tool/tool1/zhaoxun")},
                                         {kStepLeaveShop, &ui("tool/tool2/tuichu")},
                                         {kStepOpenFavourites, &ui("tool/tool1/shoucang")},
                                         {kStepGoHome, &ui("tool/tool1/home")}}));
    } else if (guide.isGardenRunning()) {
        setClickNode(guide.admit(touch, {{kGardenGoHome, &ui("tool/tool1/home")}}));
    } else {
        std::vector<Node*> available = buttons();
        // Marked buttons have another opacity and drop out here, which is why they take no taps.
        // Code that changes a button's opacity also changes whether it can be pressed.
        std::erase_if(available, [](const Node* button) { return button->opacity() != kAvailableOpacity; });
        pressFirstAmong(touch, available);
    }
    return getClickNode() != nullptr;
}

void ZhuUIView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    // The mark goes on before the action, so a button that opens a list stays marked until that
    // list's closing clears the bar.
    addClickEffect(*getClickNode());
    if (pressed("home")) goTo(SCENE_JIA);
    if (pressed("ditu")) goTo(SCENE_DITU);
    if (pressed("jietu")) takePhoto();
    if (pressed("zhaoxun")) openShopFinder();
    if (pressed("chengjiu")) UiLayer::getInstance().addSUI(make<ChengJiuView>());
    if (pressed("shoucang")) UiLayer::getInstance().addSUI(make<ShouCangView>());
    if (pressed("tuichu")) leave();
}

void ZhuUIView::addTool1() {
    // Must come before the marks are set, because showGroup clears them all.
    showGroup(true);
    if (isOn(SCENE_JIA)) addClickEffect(ui("tool/tool1/home"));
    if (isOn(SCENE_DITU)) addClickEffect(ui("tool/tool1/ditu"));
}

void ZhuUIView::addTool2() {
    showGroup(false);
    ui("tool/tool2/jietu").setVisible(isOn(SCENE_PAIDUI));
}

void ZhuUIView::addClickEffect(Node& button) {
    button.setOpacity(kOwnedOpacity);
    button.setScale(1);
    // Removes an earlier glow first, so marking a button twice leaves just one.
    button.removeChild(kGlowName);
    auto& glow = button.addChild(make<Sprite>("sp_shangdian/guang.png"), -1);
    glow.setName(kGlowName);
    glow.setPosition(button.size().centre());
    glow.setScale(kGlowScale);
    glow.run(forever(rotateBy(2, 360)));
}

void ZhuUIView::clearClickEffect() {
    for (Node* button : buttons()) {
        button->removeChild(kGlowName);
        button->setOpacity(kAvailableOpacity);
        button->setScale(kUnmarkedScale);
    }
}

void ZhuUIView::addChengJiuAction() {
    Node& badge = ui("tool/tool1/chengjiu/liang");
    // Stops the earlier blink first; otherwise each call would add another endless loop to the
    // badge.
    badge.stopAllActions();
    if (!ChengJiuManager::getInstance().hasClaimable()) return badge.setVisible(false);
    // One round takes a second: wait 0.5, show, wait 0.5, hide.
    badge.run(forever(sequence(delay(kBlinkSeconds), show(), delay(kBlinkSeconds), hide())));
}

void ZhuUIView::showGroup(bool usual) {
    ui("tool_bj").setVisible(usual);
    ui("tool/tool1").setVisible(usual);
    ui("tool/tool2").setVisible(!usual);
    clearClickEffect();
}

// Collects the buttons of both groups, shown or hidden, so clearing the marks also resets the
// group that is out of sight.
std::vector<Node*> ZhuUIView::buttons() const {
    std::vector<Node*> all;
    for (const Node* group : ui("tool").children()) {
        for (Node* button : group->children()) all.push_back(button);
    }
    return all;
}

}  // namespace game
