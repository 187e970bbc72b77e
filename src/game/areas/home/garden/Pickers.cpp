/*
 * Lets the player pick a seed, pot, fertiliser or bottle and hands the choice to the garden. Each
 * onRun describes its shelves to open, which loads the panel and has addShuLiang mark the icons.
 * The opacity set there is later read back as the sign of ownership. A tap goes through choose to
 * close, which shrinks the panel, uses up the item, calls the shelf's care function and finally
 * removes the picker. The pot's number and need must be set before an icon is tapped.
 */
#include "game/areas/home/garden/Pickers.h"

#include "game/areas/home/garden/HuaYuanView.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.5f;
// Has to differ from kAvailableOpacity, because answers tells owned icons by that value.
constexpr int kFadedOpacity = 80;
/// The picker's own opacity while it shrinks away.
constexpr int kClosingOpacity = 254;

}  // namespace

void HuaYuanZhongZiView::onRun() {
    open("sp_csb/jia_huayuan_zhongzi.csb", "zhongzi", {{"zhongzi", "icon_huadian_zhongzi", &HuaYuanView::addZhongZi}});
}

void HuaYuanHuaPenView::onRun() {
    open("sp_csb/jia_huayuan_huapen.csb", "huapen", {{"huapen", "icon_huadian_huapen", &HuaYuanView::addHuanPen}});
}

void HuaYuanHuaFeiView::onRun() {
    open("sp_csb/jia_huayuan_huafei.csb", "huafei",
         {{"huafei/huafei", "icon_huadian_feiliao", &HuaYuanView::addHuaFei, kFertiliser, "huafei/shuliang"}});
}

void HuaYuanShaChongChuCaoView::onRun() {
    open("sp_csb/jia_huayuan_shachongchucao.csb", "shachongchucao",
         {{"shachongchucao/shachong", "icon_huadian_shachongji", &HuaYuanView::addShaChong, kInsects,
           "shachongchucao/shachong_shuliang"},
          {"shachongchucao/chucao", "icon_huadian_chucaoji", &HuaYuanView::addChuCao, kWeeds,
           "shachongchucao/chucao_shuliang"}});
}

void PickerView::open(std::string_view layout, std::string_view panel, std::vector<Shelf> shelves) {
    panel_ = panel;
    shelves_ = std::move(shelves);
    Node& root = loadUI(layout, ALIGN_NONE, SCALE_NONE);
    addShuLiang();
    // The target scale is read while the root still has its layout scale. Setting the scale to 0
    // first would make it pop open to nothing.
    root.run(easeBackOut(scaleTo(kPopSeconds, root.scaleX())));
    root.setScale(0);
}

void PickerView::addShuLiang() {
    for (const Shelf& shelf : shelves_) {
        const bool counted = !shelf.counts.empty();
        for (Node* icon : ui(shelf.icons).children()) {
            const GOUMAI_TYPE item = GouMaiManager::getInstance().getGouMai(shelf.key, icon->tag(), 0);
            // An item that is not open gets kOwnedOpacity on a counted shelf and 80 on any other.
            icon->setOpacity(item.open ? kAvailableOpacity : counted ? kOwnedOpacity : kFadedOpacity);
            if (!counted) continue;
            // Each icon on a counted shelf needs a count node with the same tag, as the result of
            // the search is used unchecked.
            ui(shelf.counts).findByTag(icon->tag())->firstChild<NumberLabel>().setNumber(item.open ? item.shuLiang : 0);
        }
    }
}

bool PickerView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(nullptr);
    // The closing opacity doubles as a flag: touches are swallowed while the panel shrinks, and
    // the cleared click node keeps a second item from being taken.
    if (opacity() == kClosingOpacity) return true;
    for (const Shelf& shelf : shelves_) {
        std::vector<Node*> icons = ui(shelf.icons).children();
        std::erase_if(icons, [this](const Node* icon) { return !answers(*icon); });
        if (pressFirstAmong(touch, icons)) return true;
    }
    // A touch outside the panel selects the picker itself, which onTouchEnded takes as the wish to
    // close without choosing.
    if (!pressFirstOf(touch, {panel_})) setClickNode(this);
    return true;
}

void PickerView::onTouchEnded(const Touch&, Event&) {
    const Node* tapped = getClickNode();
    if (tapped == this) return close(*getUINode(), [] {});
    for (const Shelf& shelf : shelves_) {
        if (tapped && tapped->parent() == &ui(shelf.icons)) choose(shelf, *tapped);
    }
}

void PickerView::choose(const Shelf& shelf, const Node& icon) {
    const int item = icon.tag();
    if (shelf.meets != kNoNeed) {
        // If the pot needs item 2 against insects, only an owned insect bottle tagged 2 fits.
        // Bottle 1, or weed killer 2, buzzes and leaves the panel open.
        const bool fits = icon.opacity() == kAvailableOpacity && shelf.meets == zuZhi && item == zuZhiId;
        SoundManager::getInstance().playEffect(fits ? "wancheng.mp3" : "cuowutishi.mp3");
        if (!fits) return;
    }
    // The shelf is copied into the callback, which runs only after the shrinking.
    close(shrinking(), [this, shelf, item] {
        GouMaiManager::getInstance().removeGouMai(shelf.key, item, 0);
        (parent()->as<HuaYuanView>()->*shelf.care)(huaId, item);
    });
}

void PickerView::close(Node& shrunk, std::function<void()> done) {
    setOpacity(kClosingOpacity);
    // The callback comes before the removal because it reaches the garden through parent().
    shrunk.run(
        sequence(easeBackIn(scaleTo(kPopSeconds, 0)), call(std::move(done)), call([this] { removeFromParent(); })));
}

}  // namespace game
