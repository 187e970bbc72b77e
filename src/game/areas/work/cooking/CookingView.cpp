/*
 * Plays one round after another at a shop's counter, with all that differs between shops read from
 * the Menu. addXuQiu empties the tray and brings a customer with a new order; each accepted tap
 * stores the option, puts its sprite on the tray and flies a copy there. When a landing finds
 * every slot filled, addPinFen sends the customer off and adds the rating, which calls addXuQiu
 * again as it closes. While the lesson runs, it narrows the taps to one option and moves on a
 * course at a time.
 */
#include "game/areas/work/cooking/CookingView.h"

#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/work/cooking/Menu.h"
#include "game/data/DataManager.h"
#include "game/data/LocalManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr float kOptionScale = 0.8f;
constexpr float kTrayScale = 0.9f;
constexpr float kOffStageX = -kDesignSize.width;
constexpr float kWalkSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kClearSeconds = 0.5f;
constexpr float kSecondsToRating = 1.5f;
constexpr float kSecondsToLesson = 2;

/// The order stands where these two views of the HUD do.
void showPlayerCorner(bool shown) {
    XinXiLayer::tasks().setVisible(shown);
    XinXiLayer::card().setVisible(shown);
}

}  // namespace

void CookingView::onRun() {
    loadBackground(menu_.backgroundLayout);
    loadDialog(menu_.counterLayout);
    addXuQiu(false);
    // Until the lesson begins its step equals unseen, which is neither running nor over, so
    // onTouchBegan takes no option during these 2 seconds.
    if (menu_.lesson.step.get() == menu_.lesson.unseen) run(after(kSecondsToLesson, [this] { beginLesson(); }));
}

void CookingView::onEnter() {
    showPlayerCorner(false);
    BaseView::onEnter();
}

void CookingView::onExit() {
    showPlayerCorner(true);
    if (menu_.lesson.isRunning()) XinShouManager::getInstance().removeQuan();
    BaseView::onExit();
}

bool CookingView::onTouchBegan(const Touch& touch, Event&) {
    Node* option = nullptr;
    if (menu_.lesson.isRunning()) {
        option = XinShouManager::getInstance().admit(touch, {{menu_.lesson.step.get(), &lessonOption()}});
    } else if (menu_.lesson.isOver()) {
        for (const std::string_view panel : menu_.panels) {
            for (Node* each : ui(panel).children()) {
                // The first hit wins, so where panels overlap, their order in the menu decides.
                if (!option && getIsClickNode(each, touch.location)) option = each;
            }
        }
    }
    // A second finger that misses must not undo the first one's pick.
    if (option) setClickNode(option);
    return option != nullptr;
}

void CookingView::onTouchEnded(const Touch&, Event&) {
    Node* option = getClickNode();
    if (!option) return;
    EffectManager::getInstance().playToFlatToInit(*option, kOptionScale, kOptionScale);
    SoundManager::getInstance().playClickToolDouDou();

    const std::size_t course = menu_.courseOf(*option);
    if (menu_.takes(*option)) {
        // The choice must be stored before serve, which builds the tray picture from the chosen
        // numbers and, for the base, picks the dish by them.
        menu_.courses[course].chosen.set(option->tag());
        serve(course, option);
    }
    const Lesson& lesson = menu_.lesson;
    // The running check comes first because course() has a meaning just while the lesson runs. A
    // tap for another course leaves the step where it is.
    if (!lesson.isRunning() || lesson.course() != course) return;
    lesson.step.set(lesson.step.get() + 1);
    // The last course raises the step to done, and then there is nothing more to point at.
    if (lesson.isRunning()) showLessonStep();
}

void CookingView::addXuQiu(bool animated) {
    clearEvent(false);
    for (std::size_t course = 0; course < menu_.courses.size(); ++course) {
        if (!animated) slot(course).removeAllChildren();
        // After the immediate clearing this loop finds no children; in the animated case each
        // sprite shrinks for half a second and then removes itself.
        for (Node* served : slot(course).children()) served->run(sequence(scaleTo(kClearSeconds, 0), removeSelf()));
    }
    menu_.takeOrder();

    Node& customer = ui("xuqiu");
    customer.setVisible(true);
    customer.stopAllActions();
    menu_.draw(&Course::ordered, customer);
    // The target is read while the customer still stands at home. Moving it off stage before this
    // line would make the walk end where it starts.
    customer.run(easeBackOut(moveTo(kWalkSeconds, customer.position())));
    customer.setX(kOffStageX);
}

void CookingView::serve(std::size_t course, const Node* source) {
    // A new base starts the meal afresh.
    for (std::size_t other = 0; other < menu_.courses.size(); ++other) {
        // Another course replaces its own sprite alone, but a new base empties every slot, since
        // the rest may belong to the other dish.
        if (other == course || course == Menu::kBase) slot(other).removeAllChildren();
    }
    const Serving& serving = menu_.dishOf(&Course::chosen).servings[course];
    auto& served = slot(course).add<Sprite>(menu_.pictureOf(&Course::chosen, serving.trayPicture));
    served.setPosition(slot(course).size().centre());
    served.setScale(kTrayScale);
    if (source) addFei(*source, served);
}

void CookingView::addFei(const Node& source, Sprite& target) {
    clearEvent(true);
    // The real sprite is in its slot from now on but stays hidden until the copy lands, so it
    // isn't seen twice.
    target.setVisible(false);

    auto& copy = EffectLayer::getInstance().add<Sprite>();
    copy.copyPicture(target);
    ParManager::getInstance().addNodeParticle("sp_hanbao/particle_gs.plist", copy).setZOrder(-1);
    copy.setPosition(source.worldPosition());
    // The copy lives on the effect layer, outside this view, so it can land after the view has
    // gone or its sprite has been replaced. Weak references let both cases be checked.
    const auto land = [game = Weak<CookingView>(this), served = Weak<Sprite>(target)] {
        if (!game || !game->isRunning()) return;
        if (served) served->setVisible(true);
        // This has to come before addPinFen, which calls clearEvent(true); the other way round
        // would undo that call.
        game->clearEvent(false);
        if (game->isTrayFull()) game->addPinFen();
    };
    copy.run(sequence(moveTo(kFlightSeconds, target.worldPosition()), call(land), removeSelf()));
}

void CookingView::addPinFen() {
    clearEvent(true);
    Node& customer = ui("xuqiu");
    customer.stopAllActions();
    const Vec2 home = customer.position();
    customer.run(sequence(easeBackIn(moveTo(kWalkSeconds, {kOffStageX, home.y})), hide(), place(home)));
    // The wait of 1.5 seconds outlasts the walk of 1 second, so the customer is hidden and back at
    // its home position before the rating opens, ready for addXuQiu to read that position.
    run(after(kSecondsToRating, [this] { addChild(makeRating()); }));
}

Node& CookingView::slot(std::size_t course) const { return ui("xuanze").child(menu_.courses[course].slot); }

bool CookingView::isTrayFull() const {
    for (std::size_t course = 0; course < menu_.courses.size(); ++course) {
        // The sprites are counted, not the chosen numbers, because addXuQiu clears the tray but
        // leaves the numbers of the last meal in place.
        if (slot(course).children().empty()) return false;
    }
    return true;
}

Node& CookingView::lessonOption() const {
    // Lesson orders come from the first dish, so its servings name the panel to point at.
    return ui(menu_.firstDish.servings[menu_.lesson.course()].panel).firstChild();
}

void CookingView::beginLesson() {
    // It is stored as over from the start, so that no restart comes back into the middle of it.
    menu_.lesson.step.set(menu_.lesson.done);
    LocalManager::getInstance().writeLocal_XinShou();
    // This step stands for course 0, as course() subtracts unseen and 1.
    menu_.lesson.step.set(menu_.lesson.unseen + 1);
    showLessonStep();
}

void CookingView::showLessonStep() { (XinShouManager::getInstance().*menu_.lesson.show)(&lessonOption()); }

}  // namespace game
