/*
 * Shows the open task with its styles and stars, and leads on to the shops, the stage or back out.
 * addJinDu stores whether the show may start as the opacity of the "paidui" button, and
 * onTouchBegan reads that back, so both have to use the same constant. A press is picked when the
 * touch begins and acted on when it ends. Except for the show, which changes the scene at once,
 * each button ends in close().
 */
#include "game/areas/quests/tasks/RenWuView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/tasks/TaskStyles.h"
#include "game/data/LocalManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

namespace {
constexpr float kCloseButtonScale = 1.3f;
constexpr Color kDisabledTint{166, 166, 166};
}  // namespace

void RenWuView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/renwu.csb"), {{"diban_344_2", "sp_sy_ui_yingwen/sp_paidui/diban.png"},
                                               {"gouwu", "sp_sy_ui_yingwen/sp_paidui/gouwu.png"},
                                               {"fanhui", "sp_sy_ui_yingwen/sp_paidui/tuichu.png"},
                                               {"paidui", "sp_sy_ui_yingwen/sp_paidui/paidui.png"}});
    addShuXing();
    addJinDu();
    // Waits half a second, then offers both steps at which the tutorial can be waiting for this
    // dialog.
    run(after(0.5f, [this] {
        for (const MainStep step : {kStepOpenTask, kStepReopenTask})
            XinShouManager::getInstance().advanceFrom(step, this);
    }));
}

void RenWuView::addShuXing() {
    RenWuManager& tasks = RenWuManager::getInstance();
    ui<Label>("biaoti").setText(LanguageManager::getInstance().getInfo(tasks.getRenWu().name));
    ui<NumberLabel>("xingxing").setNumber(tasks.getRenWuXingXing());
    showTaskStyles(ui("shuxing"));
}

void RenWuView::addJinDu() {
    RenWuManager& tasks = RenWuManager::getInstance();
    const auto worn = [&tasks](int style) { return tasks.wearsStyle(style); };
    showTaskStyles(ui("shuxing"), worn);
    // One missing style is enough to keep the stage shut; a task that asks for none counts as
    // ready.
    const bool ready = std::ranges::all_of(tasks.getRenWu().shuXing, worn);
    ui("paidui").setOpacity(ready ? kAvailableOpacity : kOwnedOpacity);
    ui("paidui").setTint(ready ? kWhite : kDisabledTint);
}

bool RenWuView::onTouchBegan(const Touch& touch, Event&) {
    XinShouManager& guide = XinShouManager::getInstance();
    if (guide.isRunning()) {
        // The tutorial is given these two buttons alone, so "fanhui" and "close" cannot be pressed
        // while it runs.
        setClickNode(guide.admit(touch, {{kStepGoShopping, &ui("gouwu")}, {kStepStartShow, &ui("paidui")}}));
        guide.advanceFrom(kStepTaskStyles, this);
    } else {
        // A show that she is not dressed for is no button, and hides nothing behind it.
        std::vector<Node*> buttons{&ui("gouwu"), &ui("fanhui")};
        if (ui("paidui").opacity() == kAvailableOpacity) buttons.push_back(&ui("paidui"));
        buttons.push_back(&ui("close"));
        pressFirstAmong(touch, buttons);
    }
    // Claims touches that hit no button too, so that they do not reach the screen behind.
    return true;
}

void RenWuView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    // The bounce has to end at the button's own size, which is 1.3 for "close" and 1 for the
    // others.
    const float scale = pressed("close") ? kCloseButtonScale : 1;
    EffectManager::getInstance().playToFlatToInit(*getClickNode(), scale, scale);
    if (pressed("paidui")) {
        // It stays in sight until the curtain has fallen, and must not give the task up meanwhile.
        clearEvent(true);
        SoundManager::getInstance().playEffect("sp_paidui/paidui.mp3");
        return ScreenManager::getInstance().changeScene(SCENE_PAIDUI);
    }
    SoundManager::getInstance().playClickToolDouDou();
    // Must come before close(), which looks at the tutorial step that goShopping sets.
    if (pressed("gouwu")) goShopping();
    if (pressed("fanhui")) RenWuManager::getInstance().openTask(0);
    close();
}

void RenWuView::goShopping() {
    XinXiLayer::tasks().changeInfo();
    LocalManager::getInstance().writeLocal_RenWu();
    XinShouManager& guide = XinShouManager::getInstance();
    ScreenManager& screens = ScreenManager::getInstance();
    // In the tutorial the scene does not change here: close() brings on the next step once the
    // dialog has slid away.
    if (guide.isAt(kStepGoShopping)) return guide.setXinShouIndex(kStepOpenFinder);
    // The shops are already on screen, so closing the dialog is enough.
    if (screens.getCurrentScene() == SCENE_BUXINGJIE) return;
    Main2Layer::getInstance().removeUINode();
    screens.changeScene(SCENE_BUXINGJIE);
}

void RenWuView::close() {
    // Touches stop first, or a second press in the half second of the slide could start close()
    // again.
    clearEvent(true);
    run(sequence(easeBackIn(moveTo(0.5f, {0, windowSize().height})), call([] {
                     XinShouManager& guide = XinShouManager::getInstance();
                     if (guide.isAt(kStepOpenFinder)) guide.addStep();
                 }),
                 removeSelf()));
}

}  // namespace game
