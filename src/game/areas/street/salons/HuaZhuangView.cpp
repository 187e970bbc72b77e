/*
 * Lets the player buy make-up and try it on a face, one category at a time. A table ties each
 * category to its button, its pictures and the DataManager setter that stores the choice, so the
 * same code serves all seven. A tool button relists the cells for its category, and a click on an
 * owned item goes back to the view, which stores it and changes that layer of the face. The view
 * also notes which buttons were used, and advances an achievement once all of them have been.
 */
#include "game/areas/street/salons/HuaZhuangView.h"

#include "game/areas/street/doll/SaveFaceView.h"
#include "game/data/DataManager.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"

#include <array>

namespace game {

namespace {

constexpr int kPages = 4;
constexpr float kSquashScale = 0.85f;

// The pointer to a DataManager setter spares addZhuangBan a switch over the categories.
struct Category {
    std::string_view name;  ///< of its button and its layer of the face
    std::string_view file;
    void (DataManager::*choose)(int);

    std::string picture(int id) const { return format("sp_zhuangban/sp8/sp_{}{}.png", file, id); }
};

// The order must follow HUAZHUANG_LIST, because entries are found by number - 1: HUAZHUANG_YANJING
// is 2 and finds entry 1. That entry also shows why name and file are separate, as its button is
// "yanjing" but its pictures are "tongkong".
constexpr std::array<Category, HUAZHUANG_KOUHONG> kCategories{{
    {"meimao", "meimao", &DataManager::setHuaZhuangMeiMao},
    {"yanjing", "tongkong", &DataManager::setZhuangBanYanJing},
    {"yanxian", "yanxian", &DataManager::setHuaZhuangYanXian},
    {"yanying", "yanying", &DataManager::setHuaZhuangYanYing},
    {"jiemao", "jiemao", &DataManager::setHuaZhuangJieMao},
    {"saihong", "saihong", &DataManager::setHuaZhuangSaiHong},
    {"kouhong", "kouhong", &DataManager::setHuaZhuangKouHong},
}};

const Category* categoryOf(int number) {
    // Numbers outside 1 to 7 give null, which callers have to check for.
    return number >= 1 && number <= HUAZHUANG_KOUHONG ? &kCategories[static_cast<size_t>(number - 1)] : nullptr;
}

}  // namespace

void HuaZhuangView::onRun() {
    loadBackground("sp_csb/huazhuang_bj.csb");
    loadDialog("sp_csb/huazhuang.csb");
    const int girl = DataManager::getInstance().chosenGirl();
    ui<Sprite>("shenti").setImage(format("sp_zhuangban/sp8/sp_st{}.png", girl));
    ui<Sprite>("face").setImage(format("sp_zhuangban/sp8/sp_face{}.png", girl));
    addList(HUAZHUANG_MEIMAO);
}

void HuaZhuangView::addList(HUAZHUANG_LIST category) {
    Cells pages;
    for (int number = 1; number <= kPages; ++number) {
        auto& page = make<HuaZhuangIconView>();
        // Style and number both go in before addIcon, which uses them for the pictures, prices and
        // ownership.
        page.setIconStyle(category);
        page.setIconNum(number);
        page.setListView(this);
        page.addIcon();
        pages.emplace_back(&page);
    }
    addIconView(std::move(pages), LIST_HORIZONTAL);
    playEndSlideStart();
}

void HuaZhuangView::addZhuangBan(HUAZHUANG_LIST category, int id) {
    const Category* kind = categoryOf(category);
    if (!kind) return;
    (DataManager::getInstance().*kind->choose)(id);
    // The face's layers bear the same names as the tool buttons, so the category's name finds the
    // right one.
    auto& layer = ui("face").child<Sprite>(kind->name);
    layer.setImage(kind->picture(id));
    ParManager::getInstance().addHuanZhuangParticle(layer, false);
}

bool HuaZhuangView::onTouchBegan(const Touch& touch, Event& event) {
    // The tool buttons are tried first, and the list gets the touch when none of them is hit.
    return pressFirstAmong(touch, ui("tool").children()) || ListView::onTouchBegan(touch, event);
}

void HuaZhuangView::onTouchEnded(const Touch& touch, Event& event) {
    ListView::onTouchEnded(touch, event);
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    EffectManager::getInstance().playToFlatToInit(*getClickNode(), kSquashScale, kSquashScale);
    for (size_t index = 0; index < kCategories.size(); ++index) {
        if (!pressed(kCategories[index].name)) continue;
        // Table entries count from 0 and categories from 1, so entry 6, "kouhong", opens category
        // 7.
        addList(static_cast<HUAZHUANG_LIST>(index + 1));
        isOpenList_.set(index);
    }
    // Pressing the same button again sets a bit that is already set, so all seven must be used.
    // The flag then keeps later presses from advancing the achievement again.
    if (!isOpenList_.all() || isChengJiu_) return;
    isChengJiu_ = true;
    ChengJiuManager::getInstance().advance(ChengJiuManager::kMakeUpVisits);
}

void HuaZhuangView::onSaveFace() { SaveFaceView::snapshotFace(ui("face"), *this); }

void HuaZhuangIconView::addIcon() {
    loadCell("sp_csb/huazhuang_icon.csb", {223, 426});
    addPng();
    addJiaGe();
    addGouMai();
}

void HuaZhuangIconView::addPng() {
    const Category* kind = categoryOf(getIconStyle());
    for (Node* slot : ui("huazhuang").children()) {
        slot->child<Node>("qian").setVisible(false);
        slot->child<Node>("xingxing").setVisible(kind != nullptr);
        // Numbers run on across the pages: tag 2 on page 4 gives 2 + 8 - 2 = 8.
        if (kind) slot->child<Sprite>("icon").setImage(kind->picture(numberOf(*slot)));
    }
}

void HuaZhuangIconView::addJiaGe() {
    for (Node* slot : ui("huazhuang").children()) {
        showPrice(slot->child<Node>("jiage"),
                  WuPinManager::getInstance().getWuPin(getIconName(), numberOf(*slot)).jiaGe);
    }
}

void HuaZhuangIconView::addGouMai() {
    for (Node* slot : ui("huazhuang").children()) {
        const bool owned = GouMaiManager::getInstance().getGouMai(getIconName(), numberOf(*slot), 0).open;
        Node& buy = slot->child<Node>("goumai");
        buy.removeAllChildren();
        // Here the button alone takes the opacity, and onClick reads ownership from it.
        buy.setOpacity(owned ? kOwnedOpacity : kAvailableOpacity);
        if (owned) addTick(buy, {60, 29});
    }
}

std::string HuaZhuangIconView::getIconName() const {
    const Category* kind = categoryOf(getIconStyle());
    // The key is built from the button's name, not the picture's, so the eyes are sold under
    // "icon_huazhuang_yanjing".
    return kind ? format("icon_huazhuang_{}", kind->name) : "";
}

void HuaZhuangIconView::onClick(Vec2 location) {
    auto& studio = *getListView()->as<HuaZhuangView>();
    for (Node* slot : ui("huazhuang").children()) {
        Node& buy = slot->child<Node>("goumai");
        const bool owned = buy.opacity() != kAvailableOpacity;
        // An owned item can be touched anywhere on its slot to be put on, while an unowned one
        // reacts only on its buy button.
        if (!getIsClickNode(owned ? slot : &buy, location)) continue;
        if (owned) {
            EffectManager::getInstance().playToFlatToInit(*slot, kSquashScale, kSquashScale);
            return studio.addZhuangBan(static_cast<HUAZHUANG_LIST>(getIconStyle()), numberOf(*slot));
        }
        EffectManager::getInstance().playToFlatToInit(buy);
        GouMaiManager::getInstance().addGouMai(getIconName(), numberOf(*slot), 0, &buy);
        addGouMai();
        return studio.changeList();
    }
}

}  // namespace game
