/*
 * Drives the dialogs of the work district from the Plan that each one hands to JobDialog: the base
 * loads the layout, offers the buttons to a touch, and passes a completed press to the virtual
 * answer. Most of the differences lie in answer and close, while the building offer replaces
 * onTouchEnded as a whole, because it must be gone before the building starts.
 */
#include "game/areas/work/JobDialogs.h"

#include "game/app/hud/ZhuZhuangTaiView.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/work/GongZuoView.h"
#include "game/data/economy/GouMaiBuGouView.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

namespace {
constexpr int kStandPrice = 1000;
constexpr float kCelebrationSeconds = 3;
}  // namespace

void JobDialog::onRun() {
    const bool hasBoard = !plan_.board.path.empty();
    // Boards with words are swapped by translate, so the "_yingwen" layout is loaded just for
    // dialogs without a board, and then when the language is not Chinese.
    const bool secondLayout = !hasBoard && !LanguageManager::getInstance().isChinese();
    addGrayLayer();
    Node& layout = loadDialog(format("sp_csb/gongzuo_{}{}.csb", plan_.layout, secondLayout ? "_yingwen" : ""));
    if (hasBoard) translate(layout, {plan_.board});
}

bool JobDialog::onTouchBegan(const Touch& touch, Event&) {
    std::vector<Node*> buttons;
    for (const std::string_view name : plan_.buttons) {
        // The array has two places; a dialog with one button or none leaves the rest empty, and an
        // empty name must not be looked up.
        if (!name.empty()) buttons.push_back(&ui(name));
    }
    pressFirstAmong(touch, buttons);
    return true;
}

void JobDialog::onTouchEnded(const Touch&, Event&) {
    if (answerPress()) answer();
}

void JobDialog::close() { UiLayer::getInstance().removeSUI(*this); }

void JobOffer::onRun() {
    JobDialog::onRun();
    const GONGZUO_TYPE job = GongZuoManager::getInstance().getGongZuo(job_);
    // The seconds are fixed text: a shichang of 5400 shows as 01:30:00, and so would 5430.
    ui<Label>("hours").setText(format("{}:{}:00", twoDigits(job.shichang / 3600), twoDigits(job.shichang / 60 % 60)));
    ui<Label>("pay").setText(std::to_string(job.gongzi));
}

void JobOffer::answer() {
    if (pressed("queren")) {
        GongZuoManager::getInstance().addGongZuoKaiShi(job_);
        XinXiLayer::events().changeInfo();
    }
    // close is virtual, and the hot-dog offer removes itself in another way than the coffee offer.
    close();
}

void GongZuoZhongView::onRun() {
    JobDialog::onRun();
    addTime();
    run(forever(after(1, [this] { addTime(); })));
}

void GongZuoZhongView::addTime() {
    const ClockFigures clock = clockFigures(GongZuoManager::getInstance().getCurrentGongZuoTime());
    ui<Label>("shijian_shi").setText(clock.hours);
    ui<Label>("shijian_fen").setText(clock.minutes);
    ui<Label>("shijian_miao").setText(clock.seconds);
}

void GongZuoZhongView::answer() {
    close();
    if (pressed("tingzhi")) UiLayer::getInstance().addSUI(make<GongZuoTingZhiView>());
}

void GongZuoTingZhiView::answer() {
    if (pressed("tingzhi")) GongZuoManager::getInstance().onTingZhiGongZuo();
    close();
}

void GongZuoJieSuanView::addGongZuo(GONGZUO_TYPE job) { ui<Label>("xinshui").setText(std::to_string(job.gongzi)); }

void GongZuoJianZaoView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    // The payment is settled before the dialog goes, since pay still needs the clicked node.
    // Without "queren" pay is not called at all.
    const bool paid = pressed("queren") && pay();
    removeSUINode(*this, [this, paid] {
        // The parent is looked up as the district because the district opened this dialog as its
        // own child; under another parent nothing is raised.
        if (auto* district = dynamic_cast<GongZuoView*>(parent()); district && paid) district->addJianZao(*site_);
    });
}

bool GongZuoJianZaoView::pay() {
    JinBiManager& wallet = JinBiManager::getInstance();
    // Exactly 1000 coins are enough; with 999 the shortage dialog opens and nothing is taken.
    if (wallet.getJinBiNum() < kStandPrice) {
        UiLayer::getInstance().addSUI(make<GouMaiBuGouView>());
        return false;
    }
    wallet.xiaoFeiJinBi(kStandPrice, getClickNode());
    // Ownership is stored right after the coins are taken, without waiting for the dialog to
    // close, so leaving in between can't cost her the stand.
    GongZuoView::acquire(*site_);
    return true;
}

void GongZuoXinKaiYeView::onRun() {
    JobDialog::onRun();
    SoundManager::getInstance().playEffect("hecai.mp3");
    addAction();
}

void GongZuoXinKaiYeView::addAction() {
    run(after(kCelebrationSeconds, [this] { close(); }));
}

}  // namespace game
