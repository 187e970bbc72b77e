/*
 * Plays the stage show on a timer: cheers at 1.5 seconds, the summary card at 5.5, and the reward
 * at 7.5. The HUD is hidden at the start and comes back only when the reward is paid. The summary
 * and the reward both read the task's stars from RenWuManager, so the task and the outfit stay in
 * place until addJieShu, which closes the one and takes off the other. The audience is a separate
 * view that removes itself.
 */
#include "game/areas/quests/tasks/PaiDuiView.h"

#include "game/app/hud/ZhuJinBiView.h"
#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/hud/ZhuZhuangTaiView.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/tasks/TaskStyles.h"
#include "game/data/LocalManager.h"
#include "game/data/OutfitSlots.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/DengJiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/promo/apps/CaiNiXiHuanView.h"

namespace game {

namespace {

constexpr int kStages = 4;
constexpr int kCameraFlashes = 10;
constexpr int kExperiencePerStar = 5;

void slideHudIn() {
    constexpr float kOffScreen = 300;
    constexpr float kIndent = 60;
    const auto slide = [](Node& view, float fromY, Vec2 to) {
        view.setY(fromY);
        view.run(easeBackOut(moveTo(0.5f, to)));
    };
    // A banner lifts the whole HUD, and the views along the top make up for it.
    const float top = -MainLayer::getInstance().position().y;
    XinXiLayer::getInstance().setVisible(true);
    slide(XinXiLayer::bar(), -kOffScreen, {kIndent, 0});
    slide(XinXiLayer::counters(), -kOffScreen, {});
    // If a banner lifts MainLayer to y = 50, `top` is -50, which puts the top views back where
    // they were.
    slide(XinXiLayer::card(), kOffScreen, {kIndent, top});
    slide(XinXiLayer::tasks(), kOffScreen, {kIndent, top});
    slide(XinXiLayer::events(), kOffScreen, {0, top});
}

/// Each style that she wears, once.
std::vector<int> wornStyles() {
    std::vector<int> styles;
    for (const WUPIN_TYPE& item : RenWuManager::getInstance().getZhuangBanShuXing()) {
        for (const int style : item.shuXing) {
            // Keeps the order of first sight: items with styles {3, 5} and {5, 2} give 3, 5, 2.
            if (std::ranges::count(styles, style) == 0) styles.push_back(style);
        }
    }
    return styles;
}

}  // namespace

void PaiDuiView::onRun() {
    const int stage = chance().from(1, kStages);
    // Shows the backdrop whose tag is the number drawn, so kStages has to match the tags in the
    // layout.
    for (Node* backdrop : loadBackground("sp_csb/paidui_bj.csb").children())
        backdrop->setVisible(backdrop->tag() == stage);
    loadDialog("sp_csb/paidui.csb");
    addSaveFace();
    drawOutfit();
    addJueSeYanSe(ui("girl"));

    XinXiLayer::bar().addTool2();
    XinXiLayer::getInstance().setVisible(false);
    run(after(1.3f, [] { UiLayer::getInstance().add<CaiNiXiHuanView>(); }));
    run(sequence(after(1.5f, [this] { cheer(); }), after(4, [this] { showSummary(); }),
                 after(2, [this] { addJieShu(); })));
}

void PaiDuiView::cheer() {
    ParManager& particles = ParManager::getInstance();
    SoundManager::getInstance().playEffect("hecai.mp3");
    particles.addParticle("sp_paidui/particle_guog1.plist", windowSize().at({0.5f, 1}));
    particles.addParticle("sp_paidui/particle_guog2.plist", windowSize().at({0.5f, 1}));
    particles.addParticle("sp_paidui/particle_guog3.plist", windowSize().centre());
    // Gives 0.1 to 0.8, which keeps the flashes off the window's edges.
    const auto someTenths = [] { return static_cast<float>(chance().from(1, 8)) / 10; };
    for (int flash = 0; flash < kCameraFlashes; ++flash) {
        particles.addParticle("sp_paidui/sgd.plist", windowSize().at({someTenths(), someTenths()}));
    }
    // The audience appears in about half of the shows.
    if (chance().below(2) == 0) add<PaiDuiJianYingView>();
}

void PaiDuiView::showSummary() {
    SoundManager::getInstance().playAddTool();
    add<PaiDuiZongJieView>().setName("zhongjie_ui");
}

void PaiDuiView::addJieShu() {
    if (XinShouManager& guide = XinShouManager::getInstance(); guide.isAt(kStepStartShow)) {
        guide.setXinShouIndex(kStepOpenCase);
        // Just after the HUD has come to rest.
        run(after(0.51f, [&guide] { guide.addStep(); }));
    }
    RenWuManager& tasks = RenWuManager::getInstance();
    // Read before openTask(0) closes the task that they belong to.
    const int stars = tasks.getRenWuXingXing();
    ChengJiuManager::getInstance().advance(ChengJiuManager::kShows);
    XingXingManager::getInstance().addXingXing(stars, &ui("girl"));
    DengJiManager::getInstance().addJingYan(kExperiencePerStar * stars);
    // Comes after the experience is added, so that the card can draw on the new values.
    XinXiLayer::card().changeInfo();
    tasks.openTask(0);
    // The write follows openTask(0), so that it stores the task as closed.
    LocalManager::getInstance().writeLocal_RenWu();

    slideHudIn();
    for (const OutfitSlot& slot : kOutfitSlots) slot.wear(0);
}

void PaiDuiZongJieView::onRun() {
    loadUI("sp_csb/paidui_zongjie.csb", ALIGN_MIDDLE_RIGHT, SCALE_FIT);
    addShuXing();
    ui("zongjie").setScale(0);
    ui("zongjie").run(easeBackOut(scaleTo(0.5f, 0.7f)));
}

void PaiDuiZongJieView::addShuXing() {
    ui<NumberLabel>("zongjie/xingxing").setNumber(RenWuManager::getInstance().getRenWuXingXing());
    // The test answers yes to every style, so each badge asked for gets a tick.
    showTaskStyles(ui("zongjie/shuxing"), [](int) { return true; });
    const std::vector<int> styles = wornStyles();
    auto style = styles.begin();
    for (Node* place : ui("zongjie/shuxing_yongyou").children()) {
        // With three styles and five places, the first three show and the last two hide; styles
        // beyond the last place are left out.
        place->setVisible(style != styles.end());
        // The iterator is read and moved on only for a visible sprite, so it is never read at the
        // end.
        if (auto* badge = place->as<Sprite>(); badge && place->isVisible()) badge->setImage(stylePicture(*style++));
    }
}

void PaiDuiJianYingView::onRun() {
    // The crowd spans the window's width, whatever its shape.
    loadUI("sp_csb/paidui_jianying.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH);
    addAction();
}

void PaiDuiJianYingView::addAction() {
    Node& audience = ui("jianying");
    const Vec2 standing = audience.position();
    const Vec2 outOfSight{standing.x, -370};
    audience.setPosition(outOfSight);
    // Up in 0.5 seconds, three jumps in one second, a rest of two, and down in 0.5: four seconds
    // in all, so the crowd leaves about when the summary arrives.
    audience.run(sequence(easeBackOut(moveTo(0.5f, standing)), jumpTo(1, standing, 50, 3), delay(2),
                          easeBackIn(moveTo(0.5f, outOfSight)), call([this] { removeFromParent(); })));
}

}  // namespace game
