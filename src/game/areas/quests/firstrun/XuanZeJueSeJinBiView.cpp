/*
 * Plays a gift of coins without any input: the bag shines for 2 s and flies to the coin counter in
 * 0.5 s, then the coins are added and the view removes itself.
 */
#include "game/areas/quests/firstrun/XuanZeJueSeJinBiView.h"

#include "game/app/hud/ZhuJinBiView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/economy/Currency.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
constexpr float kShineSeconds = 2;
constexpr float kFlightSeconds = 0.5f;
}  // namespace

void XuanZeJueSeJinBiView::onRun() {
    addGrayLayer();
    loadDialog("sp_csb/xuanzejuese_jinbi.csb");
    addAction();
}

void XuanZeJueSeJinBiView::addAction() {
    SoundManager::getInstance().playEffect("guankajieshu.mp3");
    // The wait of 1.7 s and the shrinking of 0.3 s end together with the 2 s turn, just as the bag
    // takes off.
    ui("guang").run(spawn(sequence(rotateTo(1, 180), rotateTo(1, 360)), sequence(delay(1.7f), scaleTo(0.3f, 0))));
    ui("qiandai").run(sequence(after(kShineSeconds, [this] { flyToCounter(); }), after(kFlightSeconds, [this] {
                                   JinBiManager::getInstance().addJinBiChuShi();
                                   // Comes last, as the view should not be used after its removal.
                                   removeFromParent();
                               })));
}

void XuanZeJueSeJinBiView::flyToCounter() {
    child("grayLayer").run(fadeTo(kFlightSeconds, 0));
    Node& bag = ui("qiandai");
    // moveTo works in the coordinates of the bag's parent, so the counter's world position is
    // converted first.
    const Vec2 counter = bag.toParent(XinXiLayer::counters().ui(kCoins.counter).worldPosition());
    bag.run(spawn(moveTo(kFlightSeconds, counter), scaleTo(kFlightSeconds, 0)));
}

}  // namespace game
