/*
 * Runs countdown panels that drop in when an event starts and lift away when it ends. changeInfo
 * asks the managers what is running and hands each panel to present, which gives an arriving panel
 * a tick that repeats every second. The tick shows the time left through showTime, and once less
 * than a second remains, showTime goes back to changeInfo so that the panels are judged afresh. A
 * touch on either shop panel opens the boutique of its event.
 */
#include "game/app/hud/ZhuZhuangTaiView.h"

#include "game/areas/street/ZhuangTaiManager.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr float kLift = 150;
constexpr int kLeavingTag = 1;

}  // namespace

void ZhuZhuangTaiView::onRun() {
    loadUI("sp_csb/zhuzhuangtai.csb", ALIGN_TOP_RIGHT, SCALE_FIT);
    changeLanguage();
    // Read before a panel moves: the three panels share this height, and a panel's own y is no
    // guide while it is in flight.
    restingY_ = ui("banjia").position().y;
    for (const std::string_view panel : {"banjia", "shangxin", "gongzuo"}) ui(panel).setVisible(false);
    changeInfo();
}

bool ZhuZhuangTaiView::onTouchBegan(const Touch& touch, Event&) {
    return pressFirstOf(touch, {"banjia", "shangxin"}) != nullptr;
}

void ZhuZhuangTaiView::onTouchEnded(const Touch&, Event&) {
    const ZhuangTaiManager& events = ZhuangTaiManager::getInstance();
    if (pressed("banjia")) openBoutique(events.saleBoutique());
    if (pressed("shangxin")) openBoutique(events.newStockBoutique());
}

void ZhuZhuangTaiView::changeLanguage() {
    translate(*getUINode(), {{"banjia/biaoti", "ui/zhuangtai/banjiashuaimai_e.png"},
                             {"shangxin/biaoti", "ui/zhuangtai/youxiangongying_e.png"},
                             {"gongzuo/biaoti", "ui/zhuangtai/gongzuozhong_e.png"}});
}

void ZhuZhuangTaiView::changeInfo() {
    const ZhuangTaiManager& events = ZhuangTaiManager::getInstance();
    // True comes back just when the panel drops in, so the plate is set once per appearance and
    // not at each refresh.
    if (present("banjia", events.getBanJiaShiJian() > 0, &ZhuZhuangTaiView::changeBanJiaTime)) {
        ui<Sprite>("banjia/dianpu").setImage(platePicture(events.saleBoutique()));
    }
    if (present("shangxin", events.getShangXinShiJian() > 0, &ZhuZhuangTaiView::changeShangXinTime)) {
        ui<Sprite>("shangxin/dianpu").setImage(platePicture(events.newStockBoutique()));
    }
    present("gongzuo", GongZuoManager::getInstance().getGongZuoZhong(), &ZhuZhuangTaiView::changeGongZuoTime);
}

void ZhuZhuangTaiView::changeBanJiaTime() { showTime("banjia", ZhuangTaiManager::getInstance().getBanJiaShiJian()); }

void ZhuZhuangTaiView::changeShangXinTime() {
    showTime("shangxin", ZhuangTaiManager::getInstance().getShangXinShiJian());
}

void ZhuZhuangTaiView::changeGongZuoTime() {
    showTime("gongzuo", GongZuoManager::getInstance().getCurrentGongZuoTime());
}

bool ZhuZhuangTaiView::present(std::string_view name, bool running, void (ZhuZhuangTaiView::*tick)()) {
    Node& panel = ui(name);
    // A panel on its way out counts as gone, so an event that restarts during the 0.3 seconds of
    // leaving drops it in anew.
    const bool hanging = panel.isVisible() && !panel.hasAction(kLeavingTag);
    if (running == hanging) return false;

    const Vec2 rest{panel.position().x, restingY_};
    const Vec2 above = rest + Vec2{0, kLift};
    panel.stopAllActions();
    if (!running) {
        // Hiding comes last, after the panel is back at its resting place; the tag marks it as
        // leaving until then.
        panel.run(sequence(easeBackIn(moveTo(0.3f, above)), place(rest), hide()), kLeavingTag);
        return false;
    }
    SoundManager::getInstance().playAddTool();
    panel.setVisible(true);
    panel.setPosition(above);
    panel.run(easeBackOut(moveTo(0.5f, rest)));
    // The first tick comes at once, so the panel doesn't drop in with old figures. stopAllActions
    // ends the ticking when the panel leaves.
    panel.run(forever(sequence(call([this, tick] { (this->*tick)(); }), delay(1))));
    return true;
}

void ZhuZhuangTaiView::showTime(std::string_view name, int seconds) {
    if (seconds < 1) return changeInfo();
    const Node& panel = ui(name);
    const ClockFigures clock = clockFigures(seconds);
    panel.child<Label>("shi").setText(clock.hours);
    panel.child<Label>("fen").setText(clock.minutes);
    panel.child<Label>("miao").setText(clock.seconds);
}

}  // namespace game
