/*
 * Sells the flower shop's goods page by page and leads on to the garden. Each item node carries
 * its key in its name and tag, by which its price, its ownership and its purchase are looked up.
 * Its opacity records whether it is owned: addGouMai sets it and onTouchBegan reads it, so
 * addGouMai has to run after each change of ownership.
 */
#include "game/areas/home/garden/HuaDianView.h"

#include "game/areas/home/garden/GardenDoor.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

void HuaDianView::onRun() {
    loadBackground("sp_csb/huadian_bj.csb");
    loadUI("sp_csb/huadian.csb", ALIGN_CENTER, SCALE_FIT);
    EffectManager::getInstance().playScale(ui("huayuan"));
    addJiaGe();
    addGouMai();
    addWuPin(1);
}

void HuaDianView::addJiaGe() {
    for (const Node* item : goods()) {
        item->child<NumberLabel>("jiage").setNumber(
            WuPinManager::getInstance().getWuPin(item->name(), item->tag()).jiaGe);
    }
}

void HuaDianView::addGouMai() {
    for (Node* item : goods()) {
        const bool owned = GouMaiManager::getInstance().getGouMai(item->name(), item->tag(), 0).open;
        item->setOpacity(owned ? kOwnedOpacity : kAvailableOpacity);
        // Removing the old tick first keeps repeated calls from stacking them.
        item->removeChild("duigou");
        if (!owned) continue;
        auto& tick = item->add<Sprite>("sp_shangdian/sp_10shoushi/gouwucheduigou.png");
        tick.setName("duigou");
        tick.setPosition({93, 20});
    }
}

void HuaDianView::addWuPin(int page) {
    for (Node* shelves : ui("goumai").children()) shelves->setVisible(shelves->tag() == page);
}

bool HuaDianView::onTouchBegan(const Touch& touch, Event&) {
    std::vector<Node*> forSale = goods();
    // Owned goods drop out here, so they cannot be bought again until they are used up.
    std::erase_if(forSale, [](const Node* item) { return item->opacity() != kAvailableOpacity; });
    return pressFirstAmong(touch, forSale) || pressFirstAmong(touch, ui("tool").children()) ||
           pressFirstOf(touch, {"huayuan"});
}

void HuaDianView::onTouchEnded(const Touch&, Event&) {
    if (pressed("huayuan")) {
        SoundManager::getInstance().playClickToolDouDou();
        openGardenDoor();
        // Updates run from here until the shop is shown again. If it was never covered, the next
        // update just renews the ticks and stops.
        return setUpdates(true);
    }
    if (!answerPress()) return;
    const Node& tapped = *getClickNode();
    // The children of "tool" are the page buttons, and their tags are page numbers.
    if (tapped.parent()->name() == "tool") return addWuPin(tapped.tag());
    GouMaiManager::getInstance().addGouMai(tapped.name(), tapped.tag(), 0, &tapped);
    addGouMai();
}

/// Waits for her to come back from the garden, and puts what she used up there on sale again.
void HuaDianView::update(float) {
    if (!isShown()) return;
    setUpdates(false);
    addGouMai();
}

std::vector<Node*> HuaDianView::goods() const {
    std::vector<Node*> all;
    for (const Node* page : ui("goumai").children()) std::ranges::copy(page->children(), std::back_inserter(all));
    return all;
}

}  // namespace game
