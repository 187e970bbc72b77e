/*
 * Fills three slots with app icons, one after another, behind a hidden view that play_anim
 * reveals. The first slot takes a random new app and the others are left to PromoView. Each placed
 * icon starts the next, and the last sets the slots wobbling.
 */
#include "game/promo/apps/AddMoreView.h"

#include "game/framework/text/Characters.h"
#include "game/promo/apps/AppManager.h"

namespace game {

namespace {
constexpr std::string_view kLayout = "apps/add_more_anim_node.csb";
constexpr int kSlots = 3;
constexpr float kTouchDiameter = 150;
}  // namespace

AddMoreView::AddMoreView()
    // A hair smaller than the slot, so that no edge of an icon shows past its frame.
    : PromoView(
          {.list = kPopularApps, .otherList = &kNewApps, .pollTag = 1203, .recheckSeconds = 0.1f, .iconMargin = 1}) {}

void AddMoreView::onRun() {
    loadUI(kLayout, ALIGN_NONE, SCALE_NONE);
    setVisible(false);
    for (Node* slot : slots()) {
        setCaption(*slot, "");
        addSpinner(*slot).setPosition(slot->size().centre());
    }
    fillWhenReady();
}

// Needs onRun to have loaded the layout that it animates.
void AddMoreView::play_anim() {
    setVisible(true);
    getUINode()->run(ReaderManager::getActionFromStudio(kLayout, false));
}

void AddMoreView::addIcon() {
    if (slotCount > 0) return PromoView::addIcon();
    slotCount = 1;
    if (kNewApps.count() > 0) PromoView::addIcon(ui("root").firstChild(), kNewApps, chance().below(kNewApps.count()));
}

void AddMoreView::onIconPlaced(Node& slot, const APP_TYPE& app, Sprite&, bool) {
    showSlot(slot);
    slot.removeChild(kSpinnerName);
    slot.setName(app.app_name);
    setCaption(slot, shortName(app.app_name));
    // This call keeps the chain going: addIcon serves the next slot until slotCount reaches three.
    slotCount == kSlots ? wobble() : addIcon();
}

void AddMoreView::setCaption(const Node& slot, std::string_view text) {
    // Captions live apart from the slots and are matched by tag, so the two tags must agree in the
    // layout.
    Node* caption = ui("name_root").findByTag(slot.tag());
    if (auto* label = caption ? caption->as<Label>() : nullptr) label->setText(text);
}

std::string_view AddMoreView::shortName(std::string_view name) {
    constexpr std::size_t kMostBytes = 36;
    constexpr std::size_t kBytesBesideHyphens = 33;
    if (name.size() <= kMostBytes) return name;
    const std::size_t hyphens = std::ranges::count(name, '-');
    // A long name without hyphens is cut to 36 bytes; one with two hyphens gets 33 + 2 = 35.
    return wholeCharactersOf(name, hyphens == 0 ? kMostBytes : kBytesBesideHyphens + hyphens);
}

void AddMoreView::wobble() {
    const auto rest = static_cast<float>(slots().size());
    float turn = 0;
    for (Node* slot : slots()) {
        // With three slots the swings start at 0, 1 and 2 seconds and last half a second. Each
        // then rests for three, so the first swings again at 3.5 and no two overlap.
        slot->run(sequence(delay(turn++), forever(sequence(rotateTo(0.15f, 10), rotateTo(0.2f, -10), rotateTo(0.15f, 0),
                                                           delay(rest)))));
    }
}

bool AddMoreView::onTouchBegan(const Touch& touch, Event&) {
    const std::vector<Node*> all = slots();
    const auto hit = std::ranges::find_if(
        all, [&](const Node* slot) { return getIsClickNodeCircle(slot, touch.location, kTouchDiameter); });
    setClickNode(hit == all.end() ? nullptr : *hit);
    return getClickNode();
}

void AddMoreView::onTouchEnded(const Touch&, Event&) {
    // A slot may hold an app from either list, so the new apps are tried when the popular ones do
    // not answer.
    if (getClickNode() && !openApp(*getClickNode(), kPopularApps)) openApp(*getClickNode(), kNewApps);
}

}  // namespace game
