/*
 * Builds a gear menu whose buttons fly out to slots around the gear and back behind it, plus a
 * pulsing next button in the opposite corner. onSetOn and onSetOff drive the fan through fly, with
 * places from slot, and take the more-games button along. The menus and that button must exist
 * before the first onSetOff, which is why onRun builds them first. Handlers get the tapped button
 * as sender, and a null sender when code calls them, which mutes the click in some of them. Timers
 * for advertisements run on a child node of their own.
 */
#include "game/app/layers/ButtonLayer.h"

#include "engine/action/Actions.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/UiLayer.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/promo/PrintScreenView.h"

namespace game {

namespace {

// A node that just carries timers, so that stopAllActions on a menu or button can't cancel them.
constexpr std::string_view kTimers = "cc_node";
constexpr float kMargin = 10;
constexpr float kFlightSeconds = 0.3f;
/// How far a button tips over as it flies sideways; downwards it tips the other way.
constexpr float kTilt = 60;

float fit() { return ScreenManager::getScreenSmallScale(); }
void click() { SoundManager::getInstance().playClickTool(); }
void squash(Node& item) { EffectManager::getInstance().playToFlatToInit(item, fit(), fit()); }

/// How far the item's middle is from the two edges of its corner.
Vec2 cornerInset(const Node& item) { return (item.size().centre() + Vec2{kMargin, kMargin}) * fit(); }

// Stopping the old actions also drops a pending hide, so a button called back out in the middle of
// its flight home stays visible. `then` runs after the flight and the 0.1 seconds of straightening
// up.
void fly(Node& node, Easing easing, Vec2 place, float tilt, Action then = delay(0)) {
    node.stopAllActions();
    node.run(sequence(spawn(ease(easing, moveTo(kFlightSeconds, place)), rotateTo(kFlightSeconds, tilt)),
                      rotateTo(0.1f, 0), std::move(then)));
}

// The leaving gear rocks over and back within 0.3 seconds and then hides, the moment at which the
// other one shows, so the two seem to be one gear.
void swapGears(Node& leaving, Node& coming) {
    leaving.run(sequence(rotateTo(kFlightSeconds / 2, kTilt), rotateTo(kFlightSeconds / 2, 0), hide()));
    coming.run(sequence(delay(kFlightSeconds), show()));
}

}  // namespace

void ButtonLayer::onRun() {
    buildMainMenu();
    buildNextMenu();
    setMoreGamesButton(&add<MoreGamesBtnView>());
    onSetOff();
    // With no sender these calls leave the sound itself alone and just set the switch to match the
    // stored flag.
    SoundManager::getInstance().getSoundFlag() ? onMusicOn() : onMusicOff();
    add<Node>().setName(kTimers);
}

MenuItem& ButtonLayer::addItem(Menu& menu, std::string_view file, void (ButtonLayer::*onTap)(Node*)) {
    auto& item = menu.add<MenuItem>(file, [this, onTap](MenuItem& sender) { (this->*onTap)(&sender); });
    item.setScale(fit());
    return item;
}

void ButtonLayer::buildMainMenu() {
    Menu& menu = add<Menu>();
    mainMenu_ = menu;
    home_ = addItem(menu, "mainbtn_home.png", &ButtonLayer::onHome);
    target_ = menu.add<MenuItem>();
    // Each picture shows the present state, so a tap on it asks for the opposite one.
    musicOn_ = addItem(menu, "mainbtn_music_on.png", &ButtonLayer::onMusicOff);
    musicOff_ = addItem(menu, "mainbtn_music_off.png", &ButtonLayer::onMusicOn);
    save_ = addItem(menu, "mainbtn_save.png", &ButtonLayer::onSave);
    common_ = addItem(menu, "mainbtn_common.png", &ButtonLayer::onCommon);
    map_ = addItem(menu, "mainbtn_map.png", &ButtonLayer::onMap);
    gearOpen_ = addItem(menu, "mainbtn_set_on.png", &ButtonLayer::onSetOn);
    gearClose_ = addItem(menu, "mainbtn_set_off.png", &ButtonLayer::onSetOff);

    const Vec2 inset = cornerInset(*gearOpen_);
    // The menu's origin is put where the gear belongs, so places within the menu count from the
    // gear. The notch pushes it to the right.
    menuHome_ = {inset.x + safeAreaShift(), windowSize().height - inset.y};
    menu.setPosition(menuHome_);
}

void ButtonLayer::buildNextMenu() {
    nextMenu_ = add<Menu>();
    next_ = addItem(*nextMenu_, "mainbtn_next.png", &ButtonLayer::onNext);
    back_ = addItem(*nextMenu_, "mainbtn_next.png", &ButtonLayer::onLast);
    // The same picture mirrored serves as the back arrow. The pulse below multiplies the scale it
    // finds here, so the minus sign survives it.
    back_->setScale(-fit(), fit());
    back_->setVisible(false);
    for (Node* item : nextMenu_->children()) {
        const auto pulse = [item](float by) { return scaleTo(1.5f, item->scaleX() * by, item->scaleY() * by); };
        item->setPosition(windowSize().at({1, 1}) - cornerInset(*item));
        item->run(forever(sequence(pulse(0.8f), pulse(1.2f))));
    }
}

// For a gear 90 wide at a fit of 0.5, slot(2, 0) is (90 + 10) * 2 * 0.5 = 100 to the right. Down
// is negative, since y grows upwards.
Vec2 ButtonLayer::slot(float right, float down) const {
    const Size gear = gearOpen_->size();
    return Vec2{(gear.width + kMargin) * right, -(gear.height + kMargin) * down} * fit();
}

// The button is no child of the menu, so menuHome_ is added to the slot. A visible map button
// takes the slot given, and this one goes one further: with the fan closed, the map rests at 2 and
// this at 3.
void ButtonLayer::flyMoreGames(Easing easing, float slotsDown) {
    constexpr Vec2 kGap{0, 20};
    if (Node* button = getMoreGamesButton()) {
        fly(*button, easing, menuHome_ + slot(0, map_->isVisible() ? slotsDown + 1 : slotsDown) - kGap, -kTilt);
    }
}

void ButtonLayer::onSetOn(Node*) {
    click();
    swapGears(*gearOpen_, *gearClose_);
    for (const auto& item : {home_, target_, save_, common_}) item->setVisible(true);
    showSoundSwitch();
    fly(*home_, Easing::BackOut, slot(1, 0), kTilt);
    fly(*target_, Easing::BackOut, slot(2, 0), kTilt);
    // Both sound buttons share a slot, as just one of them is visible. The map button flies
    // whether it shows or not; changeScene decides that.
    for (const auto& [item, down] :
         {std::pair{musicOn_, 1.f}, {musicOff_, 1.f}, {save_, 2.f}, {common_, 3.f}, {map_, 5.f}}) {
        fly(*item, Easing::BackOut, slot(0, down), -kTilt);
    }
    flyMoreGames(Easing::BackOut, 5);
}

void ButtonLayer::onSetOff(Node* sender) {
    if (sender) click();
    swapGears(*gearClose_, *gearOpen_);
    // The target isn't hidden like the others: it stops beside the gear, where things can still
    // fly to it.
    fly(*target_, Easing::BackIn, slot(1, 0), kTilt);
    fly(*home_, Easing::BackIn, {}, kTilt, hide());
    for (const auto& item : {musicOn_, musicOff_, save_, common_}) fly(*item, Easing::BackIn, {}, -kTilt, hide());
    fly(*map_, Easing::BackIn, slot(0, 2), -kTilt);
    flyMoreGames(Easing::BackIn, 2);
}

void ButtonLayer::onHome(Node*) {
    // Called without a sender, so that the click sounds once, from the next line.
    onSetOff();
    click();
    ScreenManager::getInstance().changeScene(SCENE_HOME);
}

void ButtonLayer::showSoundSwitch() {
    musicOn_->setVisible(SoundManager::getInstance().getSoundFlag());
    musicOff_->setVisible(!musicOn_->isVisible());
}

void ButtonLayer::onMusicOff(Node* sender) {
    if (sender) {
        click();
        SoundManager::getInstance().stopSound();
    }
    // Reads the sound flag, so it has to follow the call that switches the sound.
    showSoundSwitch();
    squash(*musicOff_);
}

void ButtonLayer::onMusicOn(Node* sender) {
    if (sender) {
        click();
        SoundManager::getInstance().playSound();
    }
    showSoundSwitch();
    squash(*musicOn_);
}

void ButtonLayer::onNext(Node*) {
    click();
    ScreenManager::getInstance().changeScene(SCENE_DITU);
}

void ButtonLayer::onLast(Node*) { click(); }

void ButtonLayer::onSave(Node*) {
    UiLayer::getInstance().add<PrintScreenView>();
    click();
    squash(*save_);
}

void ButtonLayer::onCommon(Node*) {
    SDKManager::getInstance().showCommon();
    click();
    squash(*common_);
}

void ButtonLayer::onMap(Node*) {
    onSetOff();
    onNext();
}

void ButtonLayer::onAchievement(Node*) {
    click();
    squash(*target_);
}

void ButtonLayer::changeScene() {
    const bool onLevelMap = ScreenManager::getInstance().getCurrentScene() == SCENE_MAP;
    back_->setVisible(false);
    next_->setVisible(!onLevelMap);
    // Must be settled before onSetOff, which places the more-games button by whether the map
    // button is visible.
    map_->setVisible(!onLevelMap);
    setVisible(false);
    onSetOff();
}

void ButtonLayer::setNextVisible(bool visible) {
    // Asking again for a button that already shows adds no second sparkle.
    if (visible && !next_->isVisible()) ParManager::getInstance().addChuXianParticle(*next_);
    next_->setVisible(visible);
}

void ButtonLayer::moveAside(bool aside) {
    // Zero brings everything home. Otherwise the main menu goes left and the next menu right by
    // the same distance.
    const Vec2 way{aside ? 200 * fit() : 0, 0};
    const auto slide = [](Node& node, Vec2 place) {
        node.stopAllActions();
        node.run(moveTo(kFlightSeconds, place));
    };
    slide(*mainMenu_, menuHome_ - way);
    slide(*nextMenu_, way);
    if (Node* button = getMoreGamesButton()) slide(*button, {menuHome_.x - way.x, button->position().y});
}

// A yes uses up the permission: asked at 0, 4 and 12 seconds, it answers true, false and true.
bool ButtonLayer::getCanBeShowFull() {
    if (!mayShowFull_) return false;
    mayShowFull_ = false;
    child(kTimers).run(after(10, [this] { mayShowFull_ = true; }));
    return true;
}

void ButtonLayer::setBannerClose() {
    child(kTimers).run(after(120, [] { SDKManager::getInstance().setBannerClose(false); }));
}

}  // namespace game
