/*
 * Rates one finished meal: it slides the order and the player's dish in, marks the courses, pays
 * the score, plays a verdict and closes itself, which brings the next customer. Everything follows
 * timers that start in present, and touches have no part in it. The numbers of both meals are read
 * from the Menu, so they must stay unchanged until the rating closes.
 */
#include "game/areas/work/cooking/MealRatingView.h"

#include "game/areas/work/cooking/CookingView.h"
#include "game/areas/work/cooking/Menu.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kStaySeconds = 4;
constexpr float kSecondsToVerdict = 2;
constexpr float kSecondsToClose = 3;

/// Brings a card in from that far to the side, and later takes it back there.
void slideInAndOut(Node& card, float offset) {
    const Vec2 home = card.position();
    const Vec2 aside = home + Vec2{offset, 0};
    // The card jumps aside before the sequence starts, and home was saved first so that it can
    // come back to its place.
    card.setPosition(aside);
    card.run(sequence(easeBackOut(moveTo(kSlideSeconds, home)), delay(kStaySeconds),
                      easeBackIn(moveTo(kSlideSeconds, aside)), hide()));
}

}  // namespace

void MealRatingView::onRun() {
    addGrayLayer();
    loadDialog(menu_.ratingLayout);
    present();
}

void MealRatingView::present() {
    SoundManager::getInstance().playAddTool();
    menu_.draw(&Course::ordered, ui("xuqiu"));
    slideInAndOut(ui("xuqiu"), -kDesignSize.width);
    menu_.draw(&Course::chosen, ui("zhizuo"));
    slideInAndOut(ui("zhizuo"), kDesignSize.width);
    // Scoring waits for the slide to end, so the marks pop up on a dish that has come to rest.
    getUINode()->run(after(kSlideSeconds, [this] { addPingFen(); }));
}

void MealRatingView::addPingFen() {
    const Dish& dish = menu_.dishOf(&Course::chosen);
    // The panel holds both dishes; the anchors must come from the group of the dish that was made,
    // the one that draw left visible.
    const Node& made = ui("zhizuo").child(dish.node);
    for (std::size_t course = 0; course < menu_.courses.size(); ++course) {
        addZhuangTai(made.child(dish.servings[course].markAnchor), menu_.courses[course].markSeconds,
                     menu_.isRight(course));
    }
    const int score = menu_.score();
    // A score of zero skips the payment altogether.
    if (score > 0) JinBiManager::getInstance().addJinBi(score, &ui("zhizuo"));

    const char* verdict = score >= menu_.cheeringScore ? "hecai.mp3" : "shiwang.mp3";
    // The two waits add up: scoring at 1 second, verdict at 3, close at 6. The cards need the same
    // 6 seconds, 1 in, 4 at rest and 1 out, so a change to one timer calls for a change to the
    // others.
    getUINode()->run(sequence(after(kSecondsToVerdict, [verdict] { SoundManager::getInstance().playEffect(verdict); }),
                              after(kSecondsToClose, [this] { close(); })));
}

void MealRatingView::addZhuangTai(Node& anchor, float seconds, bool right) {
    run(after(seconds, [&anchor, right] {
        ParManager::getInstance().addWanChengXiaoParticle(anchor, true);
        auto& mark = anchor.parent()->add<Sprite>(right ? "duigou.png" : "cuowu.png");
        mark.setPosition(anchor.position());
        EffectManager::getInstance().playToFlatToInit(mark);
    }));
}

void MealRatingView::close() {
    removeSUINode(*this, [this] {
        // The counter is the parent that added this view; its animated addXuQiu shrinks the old
        // meal away.
        if (auto* counter = parent()->as<CookingView>()) counter->addXuQiu(true);
    });
}

}  // namespace game
