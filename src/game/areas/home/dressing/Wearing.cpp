#include "game/areas/home/dressing/Wearing.h"

#include "game/areas/home/JiaView.h"
#include "game/data/OutfitSlots.h"
#include "game/framework/effects/SoundManager.h"

#include <algorithm>

namespace game {

namespace {

using Data = DataManager;

/// The places on the girl that hold one thing at a time.
enum Place : unsigned { kNowhere = 0, kChest = 1, kLegs = 2, kFeet = 4, kHead = 8, kHand = 16 };

/// How the items of a category behave.
struct Rule {
    unsigned covers = kNowhere;
    /// Where the colour is kept, for those that come in colours.
    int (Data::*getColour)() const = nullptr;
    void (Data::*setColour)(int) = nullptr;
    bool comesOff = true;
};

constexpr Rule kDress{kChest | kLegs, &Data::getLianYiQunYanSe, &Data::setLianYiQunYanSe};
constexpr Rule kTop{kChest, &Data::getShangYiYanSe, &Data::setShangYiYanSe};
constexpr Rule kBottom{kLegs, &Data::getXiaYiYanSe, &Data::setXiaYiYanSe};
constexpr Rule kShoes{kFeet};
constexpr Rule kHat{kHead};
constexpr Rule kCarried{kHand};
constexpr Rule kExtra{};
constexpr Rule kSwapped{.comesOff = false};
constexpr Rule kSofa{kNowhere, &Data::getShaFaYanSe, &Data::setShaFaYanSe};
constexpr Rule kWardrobe{kNowhere, &Data::getGuiZiYanSe, &Data::setGuiZiYanSe};
constexpr Rule kTable{kNowhere, &Data::getChuangTouGuiYanSe, &Data::setChuangTouGuiYanSe};
constexpr Rule kShelf{kNowhere, &Data::getJiaZiYanSe, &Data::setJiaZiYanSe};

constexpr std::string_view kPets = "icon_chongwu";

/// What the room holds is kept in the same way as what she wears.
constexpr OutfitSlot kRoomSlots[] = {
    {"icon_zhuangxiu_shafa", &Data::getShaFa, &Data::setShaFa},
    {"icon_zhuangxiu_guizi", &Data::getGuiZi, &Data::setGuiZi},
    {"icon_zhuangxiu_chuangtougui", &Data::getChuangTouGui, &Data::setChuangTouGui},
    {"icon_zhuangxiu_jiazi", &Data::getJiaZi, &Data::setJiaZi},
    {"icon_zhuangxiu_qiang", &Data::getQiang, &Data::setQiang},
    {"icon_zhuangxiu_ditan", &Data::getDiTan, &Data::setDiTan},
    {"icon_zhuangxiu_deng", &Data::getDeng, &Data::setDeng},
};

/// A category of the catalogue that can be worn or placed.
struct Wearable {
    std::string_view category;
    void (SaveFaceView::*redraw)(bool effect);
    Rule rule;

    const OutfitSlot& slot() const {
        const auto* worn = std::ranges::find(kOutfitSlots, category, &OutfitSlot::category);
        return worn != std::end(kOutfitSlots) ? *worn : *std::ranges::find(kRoomSlots, category, &OutfitSlot::category);
    }
    /// Shows that item, with sparkles, or none for 0.
    void show(int item, JiaView& home) const {
        slot().wear(item);
        (home.*redraw)(item != 0);
    }
};

constexpr Wearable kWearables[] = {
    {"icon_langman_yifu", &JiaView::addLianYiQun_langman, kDress},
    {"icon_liangshuang_lianyiqun", &JiaView::addLianYiQun_liangshuang, kDress},
    {"icon_chunguniang_lianyiqun", &JiaView::addLianYiQun_chunguniang, kDress},
    {"icon_wuhui_lianyiqun", &JiaView::addLianYiQun_wuhui, kDress},
    {"icon_shechipin_lianyiqun", &JiaView::addLianYiQun_shechi, kDress},
    {"icon_liangshuang_shangyi", &JiaView::addShangYi_liangshuang, kTop},
    {"icon_yundong_shangyi", &JiaView::addShangYi_yundong, kTop},
    {"icon_chunguniang_shangyi", &JiaView::addShangYi_chunguniang, kTop},
    {"icon_liangshuang_xiayi", &JiaView::addXiaYi_liangshuang, kBottom},
    {"icon_yundong_xiayi", &JiaView::addXiaYi_yundong, kBottom},
    {"icon_chunguniang_xiayi", &JiaView::addXiaYi_chunguniang, kBottom},
    {"icon_yundong_xie", &JiaView::addXie_yundong, kShoes},
    {"icon_chunguniang_xiezi", &JiaView::addXie_chunguniang, kShoes},
    {"icon_xie_xie", &JiaView::addXie_xie, kShoes},
    {"icon_shechipin_xie", &JiaView::addXie_shechi, kShoes},
    {"icon_liangshuang_maozi", &JiaView::addMaoZi_liangshuang, kHat},
    {"icon_yundong_maozi", &JiaView::addMaoZi_yundong, kHat},
    {"icon_langman_penhua", &JiaView::addPengHua, kCarried},
    {"icon_wuhui_bao", &JiaView::addBao, kCarried},
    {"icon_langman_toufa", &JiaView::addTouFa, kSwapped},
    {"icon_langman_shoutao", &JiaView::addShouTao, kExtra},
    {"icon_langman_tousha", &JiaView::addTouSha, kExtra},
    {"icon_langman_toushi", &JiaView::addTouShi_langman, kExtra},
    {"icon_liangshuang_yanjing", &JiaView::addYanJing, kExtra},
    {"icon_liangshuang_san", &JiaView::addSan, kExtra},
    {"icon_yundong_qiu", &JiaView::addQiu, kExtra},
    {"icon_yundong_huwan", &JiaView::addHuWan, kExtra},
    {"icon_yundong_banqiu", &JiaView::addBangQiu, kExtra},
    {"icon_chunguniang_toushi", &JiaView::addTouShi_chunguniang, kExtra},
    {"icon_chunguniang_xionghua", &JiaView::addXiongHua, kExtra},
    {"icon_chibang_chibang", &JiaView::addChiBang, kExtra},
    {"icon_shoushi_erhuan", &JiaView::addErHuan, kExtra},
    {"icon_shoushi_xianglian", &JiaView::addXiangLian, kExtra},
    {"icon_zhuangxiu_shafa", &JiaView::addShaFa, kSofa},
    {"icon_zhuangxiu_guizi", &JiaView::addGuiZi, kWardrobe},
    {"icon_zhuangxiu_chuangtougui", &JiaView::addChuangTouGui, kTable},
    {"icon_zhuangxiu_jiazi", &JiaView::addJiaZi, kShelf},
    {"icon_zhuangxiu_qiang", &JiaView::addQiang, kSwapped},
    {"icon_zhuangxiu_ditan", &JiaView::addDiTan, kExtra},
    {"icon_zhuangxiu_deng", &JiaView::addDeng, kExtra},
};

const Wearable* wearableOf(const GOUMAI_TYPE& item) {
    const auto* found = std::ranges::find(kWearables, item.name, &Wearable::category);
    return found == std::end(kWearables) ? nullptr : found;
}

void putOn(const Wearable& wearable, const GOUMAI_TYPE& item, JiaView& home) {
    for (const Wearable& rival : kWearables) {
        if (&rival != &wearable && (rival.rule.covers & wearable.rule.covers)) rival.show(0, home);
    }
    if (wearable.rule.setColour) (Data::getInstance().*wearable.rule.setColour)(item.yanSe);
    wearable.show(item.id, home);
}

void takeOff(const Wearable& wearable, JiaView& home) {
    const Rule& rule = wearable.rule;
    if (rule.covers & kChest) home.ui("girl/shangyi_moren").setVisible(true);
    if (rule.covers & kLegs) home.ui("girl/xiayi_moren").setVisible(true);
    // Furniture forgets its colour; clothes keep theirs.
    if (rule.setColour && rule.covers == kNowhere) (Data::getInstance().*rule.setColour)(0);
    wearable.show(0, home);
}

void choosePet(int pet, JiaView& home) {
    SoundManager::getInstance().playEffect("huanzhuang_duan.mp3");
    Data::getInstance().setChongWu(pet);
    home.addChongWu();
}

}  // namespace

bool isInUse(const GOUMAI_TYPE& item) {
    const Data& data = Data::getInstance();
    if (item.name == kPets) return data.getChongWu() == item.id;
    const Wearable* wearable = wearableOf(item);
    if (!wearable || wearable->slot().worn() != item.id) return false;
    return !wearable->rule.getColour || (data.*wearable->rule.getColour)() == item.yanSe;
}

void wearOrTakeOff(const GOUMAI_TYPE& item, JiaView& home) {
    if (item.name == kPets) return choosePet(item.id, home);
    const Wearable* wearable = wearableOf(item);
    if (!wearable) return;
    wearable->rule.comesOff&& isInUse(item) ? takeOff(*wearable, home) : putOn(*wearable, item, home);
}

}  // namespace game
