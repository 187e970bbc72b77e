/*
 * Runs the title screen as a chain of timed steps: the layouts load with the title and the start
 * button hidden, the title is then filled in from the left, the button pops up, and both go on
 * moving. A touch counts only on the start button, and only once that has a size. Letting go of it
 * plays a flourish and, two seconds later, changes the scene by what the player has already chosen
 * and owns.
 */
#include "game/app/title/HomeView.h"

#include "engine/widgets/LoadingBar.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/title/TitleButtons.h"
#include "game/data/DataManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"
#include "game/promo/KeFuView.h"
#include "game/promo/MoreGamesView.h"
#include "game/promo/RateUsView.h"

namespace game {

namespace {

constexpr float kWritingSeconds = 2;

// A chosen girl is not enough: pet 1 or pet 2 must be open too, and other pets do not count.
bool hasGirlAndPet() {
    const auto ownsPet = [](int id) { return GouMaiManager::getInstance().getGouMai("icon_chongwu", id, 0).open; };
    return DataManager::getInstance().chosenGirl() != 0 && (ownsPet(1) || ownsPet(2));
}

}  // namespace

void HomeView::onRun() {
    loadBackground("sp_csb/kaichang_bj.csb");
    loadDialog("sp_csb/kaichang.csb");
    ui("title").setVisible(false);
    ui("start").setVisible(false);
    run(after(1.5f, [this] { addStartAction(); }));
    if (LanguageManager::getInstance().isChinese()) ui<LoadingBar>("title").setImage("sp_kaichang/sp_bt_zh.png");
    add<MoreGamesView>().setX(safeAreaShift());
    const Vec2 corner = add<KeFuBtnView>().position();
    add<RateUsView>();
    // The privacy button and the language bubble keep company with the customer-service button.
    add<YinSiZhengCeHengPingView>().setPosition(corner);
    add<LanguagePaoPaoView>().setPosition(corner);
}

void HomeView::addStartAction() {
    SoundManager::getInstance().playEffect("sound/kaichang/biaoti_chuxian.mp3");
    auto& title = ui<LoadingBar>("title");
    title.setVisible(true);
    title.setPercent(0);
    // One percent every 2 / 100 = 0.02 seconds, a hundred times over, fills the bar from 0 to 100
    // in the same two seconds that the sparkle takes to cross it.
    title.run(repeat(after(kWritingSeconds / 100, [&title] { title.setPercent(title.percent() + 1); }), 100));

    Node& sparkle = ParManager::getInstance().addNodeParticle("particle/kaichang/particle_bt.plist", title);
    sparkle.setPosition(title.size().at({0, 0.5f}));
    sparkle.run(sequence(moveTo(kWritingSeconds, title.size().at({1, 0.5f})), removeSelf()));

    Node& start = ui("start");
    start.setVisible(true);
    start.setScale(0);
    // The button waits at scale 0 while the title is written. `addAction` comes last, since its
    // endless scaling would fight with the pop-up over the same scale.
    start.run(sequence(
        after(kWritingSeconds, [] { SoundManager::getInstance().playEffect("sound/kaichang/kaishi_chuxian.mp3"); }),
        easeBackOut(scaleTo(0.5f, 1)), call([this] { addAction(); })));
}

void HomeView::addAction() {
    // The angles are absolute, so each round ends upright at 0 and no tilt builds up.
    ui("title").run(forever(sequence(delay(5), rotateTo(0.1f, -20), rotateTo(0.2f, 20), rotateTo(0.1f, 0))));
    ui("start").run(forever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.1f))));
}

bool HomeView::onTouchBegan(const Touch& touch, Event&) {
    // Until it pops up the button has no size, and a finger on its very middle must not find it.
    if (ui("start").scaleX() <= 0 || !pressFirstOf(touch, {"start"})) return false;
    SoundManager::getInstance().playClickToolDouDou();
    return true;
}

void HomeView::onTouchEnded(const Touch&, Event&) {
    if (pressed("start")) onStart();
}

void HomeView::onStart() {
    Node& start = ui("start");
    SoundManager::getInstance().playEffect("sound/kaichang/kaishi.mp3");
    ParManager::getInstance().addParticle("particle/kaichang/particle_ks.plist", start);
    EffectManager::getInstance().playToFlatToInit(start);
    // Which scene follows is decided when the two seconds are over, not at the tap.
    start.run(
        after(2, [] { ScreenManager::getInstance().changeScene(hasGirlAndPet() ? SCENE_DITU : SCENE_XUANZEJUESE); }));
}

}  // namespace game
