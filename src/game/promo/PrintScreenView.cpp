/*
 * Photographs the game while the view is being set up, then frames the picture with buttons to
 * close or save it. The banner and the effect layer are hidden meanwhile, and onExit brings both
 * back. The texture and the saving belong to PrintScreenManager; this view only displays the one
 * and asks for the other.
 */
#include "game/promo/PrintScreenView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/promo/PrintScreenManager.h"
#include "game/promo/apps/PromoView.h"

namespace game {

namespace {
constexpr int kTouchPriority = -100;
}  // namespace

void PrintScreenView::onRun() {
    EffectManager::getInstance().addPrintScreen();
    run(after(0.2f, [] { EffectLayer::getInstance().setVisible(false); }));
    SoundManager::getInstance().playEffect("printscreen/xiangji.mp3");

    auto& backdrop = add<Sprite>("printscreen/printscreen_alpha_bg.png");
    backdrop.setPosition(windowSize().centre());
    backdrop.setScale(ScreenManager::getScreenBigScale(kUprightDesignSize));
    loadUI("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_STRETCH, kUprightDesignSize);
    // The banner goes first: a screen that it has lifted would leave a blank strip along the photograph's foot.
    SDKManager::getInstance().hideBanner();
    addPhoto();
    arrangeButtons();
}

// The manager keeps this texture and reuses it for each photograph. Taking one also clears its
// saved mark, so the first save writes the file and later taps only call the host again.
void PrintScreenView::addPhoto() {
    Node& photo = ui("png").addChild(PrintScreenManager::getInstance().printScreen());
    photo.setName("print_screen");
    photo.setPosition(ui("png").size().centre());
    const Node& opening = ui("core");
    // The photograph is as large as the window, so each axis is scaled on its own to fill the
    // opening: one 500 wide at scale 1.2 in a window 1000 wide gives 0.6.
    photo.setScale(opening.size().width * opening.scaleX() / windowSize().width,
                   opening.size().height * opening.scaleY() / windowSize().height);
}

void PrintScreenView::arrangeButtons() {
    // The layout is stretched to the window, but its buttons must keep their shape.
    const float stretch = getUINode()->scaleX() / getUINode()->scaleY();
    for (const std::string_view name : {"close", "email", "photo"}) {
        // Only the longer axis shrinks. A layout scaled 1.5 by 1 gives a stretch of 1.5, and 1 /
        // 1.5 across restores 1 by 1; one scaled 1 by 1.25 gives 0.8, applied upwards.
        stretch > 1 ? ui(name).setScale(1 / stretch, 1) : ui(name).setScale(1, stretch);
    }
    ui("email").setVisible(false);
    // With the mail button hidden, the save button moves midway between the two places.
    ui("photo").setX((ui("email").position().x + ui("photo").position().x) / 2);
}

void PrintScreenView::onEnter() { listenForTouches(kTouchPriority); }

void PrintScreenView::onExit() {
    SDKManager::getInstance().showBanner();
    EffectLayer::getInstance().setVisible(true);
}

bool PrintScreenView::onTouchBegan(const Touch& touch, Event&) {
    // The exit dialog opens on top of the photograph, yet listens after it.
    if (runningScene().find(PromoView::kExitName)) return false;
    pressFirstOf(touch, {"close", "email", "photo"});
    return true;
}

void PrintScreenView::onTouchEnded(const Touch&, Event&) {
    if (pressed("close")) {
        XinXiLayer::bar().clearClickEffect();
        SoundManager::getInstance().playAddTool();
        // Removal waits for the slide to finish, and onExit restores the banner and effects only
        // then.
        run(sequence(moveTo(0.5f, {windowSize().width, 0}), removeSelf()));
    } else if (getClickNode()) {
        SoundManager::getInstance().playClickToolDouDou();
        PrintScreenManager& camera = PrintScreenManager::getInstance();
        pressed("email") ? camera.sendEmailPrintScreen() : camera.savePrintScreen();
    }
}

}  // namespace game
