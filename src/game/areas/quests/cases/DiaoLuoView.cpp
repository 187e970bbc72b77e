/*
 * Lets a picture in the street be picked up and plays its collection. The tutorial guide decides
 * whether a press counts, and on release a copy of the picture flies to the middle of the screen
 * while the original disappears. The copy's action then calls takeClue or takeMoneyBag, depending
 * on the tag.
 */
#include "game/areas/quests/cases/DiaoLuoView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/quests/cases/QianDaiView.h"
#include "game/areas/quests/cases/ZhenTanTiShiView.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

void takeClue() {
    ZhenTanManager::getInstance().addDaoJu();
    UiLayer::getInstance().addSUI(make<ZhenTanTiShiView>());
}

void takeMoneyBag() {
    UiLayer::getInstance().addSUI(make<QianDaiView>());
    ChengJiuManager::getInstance().changeChengJiu(ChengJiuManager::kMoneyBags, 1);
}

void addRays(Node& find) {
    // The order -1 puts the rays behind the picture. They open at 0.5 s, when the flight ends, and
    // start to shrink at 1.7 s, just as the find is taken.
    Sprite& rays = find.addChild(make<Sprite>("sp_shangdian/guang.png"), -1);
    rays.setPosition(find.size().centre());
    rays.setScale(0);
    rays.run(forever(rotateBy(2, 360)));
    rays.run(sequence(delay(0.5f), scaleTo(0.2f, 0.8f), delay(1), scaleTo(0.2f, 0)));
}

}  // namespace

void DiaoLuoView::addIcon(std::string_view file) {
    auto& icon = add<Sprite>(file);
    icon.setName("icon");
    setAnchor(icon.anchor());
    setSize(icon.size());
    icon.setPosition(size().centre());
}

bool DiaoLuoView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(XinShouManager::getInstance().admitOnlyAt(kStepPickUpClue, touch, *this));
    return getClickNode() != nullptr;
}

void DiaoLuoView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playEffect("guankajieshu.mp3");
    // The copy belongs to the effect layer, so its action goes on after this node has removed
    // itself.
    auto& find = EffectLayer::getInstance().add<Sprite>();
    find.copyPicture(child<Sprite>("icon"));
    find.setScale(ScreenManager::getScreenNodeScaleX(*this));
    find.setPosition(worldPosition());
    // The tag is read now, and the two functions need nothing from this node, which has left the
    // scene by the time they run.
    find.run(sequence(moveTo(0.5f, windowSize().centre()), after(1.2f, tag() == kMoneyBag ? takeMoneyBag : takeClue),
                      scaleTo(0.2f, 0), removeSelf()));
    addRays(find);
    SoundManager::getInstance().playClickToolDouDou();
    removeFromParent();
}

}  // namespace game
