/*
 * Runs a card over the screen, with one girl's portrait beside an age and a star sign that arrows
 * change. addJueSe has to come before confirm, since confirm saves the character that it stored.
 * Confirming or going back removes the card.
 */
#include "game/areas/quests/firstrun/XuanZeJueSeXinXiView.h"

#include "game/areas/quests/firstrun/XuanZeJueSeChongWuView.h"
#include "game/data/DataManager.h"
#include "game/data/LocalManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kOldest = 99;
constexpr int kSigns = 12;
}  // namespace

void XuanZeJueSeXinXiView::onRun() {
    addGrayLayer();
    loadDialog("sp_csb/xuanzejuese_xinxi.csb");
}

void XuanZeJueSeXinXiView::addJueSe(int character) {
    character_ = character;
    for (Node* portrait : ui("juese").children()) portrait->setVisible(portrait->tag() == character);
}

void XuanZeJueSeXinXiView::addAge() { ui<Label>("age").setText(std::to_string(age_)); }

void XuanZeJueSeXinXiView::addXingZuo() {
    ui<Sprite>("xingzuo").setImage(format("sp_shangdian/sp_renwuxuanze/xingzuo{}.png", sign_));
}

bool XuanZeJueSeXinXiView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"age_zuo", "age_you", "zuo", "you", "kaishi", "fanhui"});
    return true;
}

void XuanZeJueSeXinXiView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    if (pressed("age_zuo")) growBy(-1);
    if (pressed("age_you")) growBy(1);
    if (pressed("zuo")) turnSignBy(-1);
    if (pressed("you")) turnSignBy(1);
    if (pressed("kaishi")) confirm();
    if (pressed("fanhui")) removeSUINode(*this);
}

void XuanZeJueSeXinXiView::growBy(int years) {
    // The age stops at either end instead of wrapping, so 99 stays 99.
    age_ = std::clamp(age_ + years, 1, kOldest);
    addAge();
}

void XuanZeJueSeXinXiView::turnSignBy(int steps) {
    // Counts from zero for the remainder, and adds kSigns so that a step back does not go
    // negative: sign 1 back gives 11 % 12 + 1 = 12, and 12 forward gives 1.
    sign_ = (sign_ - 1 + steps + kSigns) % kSigns + 1;
    addXingZuo();
}

void XuanZeJueSeXinXiView::confirm() {
    DataManager::getInstance().setXuanZeJueSe(character_);
    LocalManager::getInstance().writeLocal_JueSe();
    // The next view goes to the card's parent, so the callback needs the card still attached.
    removeSUINode(*this, [this] {
        if (auto* screen = parent()->as<BaseView>()) screen->addSUINode(make<XuanZeJueSeChongWuView>());
    });
}

}  // namespace game
