#include "game/areas/home/dressing/Wearing.h"

#include "game/areas/home/JiaView.h"
#include "game/data/OutfitSlots.h"
#include "game/framework/effects/SoundManager.h"

#include <algorithm>
#include <span>

namespace game {

namespace {

using Data = DataManager;

/// What a tap on an item of a category does, once whatever it cannot go with has come off.
struct Rule {
    /// Where the colour is kept, for those that come in colours.
    int (Data::*getColour)() const = nullptr;
    void (Data::*setColour)(int) = nullptr;
    /// A tap on the one in use takes it away; otherwise that tap only puts it on again.
    bool comesOff = true;
    /// Furniture that is taken away forgets its colour; clothes keep theirs.
    bool forgetsColour = false;
    /// Her everyday clothes that show again when it comes off.
    std::string_view underneath[2] = {};
};

/// Clothes keep their colour, and uncover what she wears underneath when they come off.
constexpr Rule clothes(int (Data::*get)() const, void (Data::*set)(int), std::string_view top,
                       std::string_view bottom = {}) {
    return {.getColour = get, .setColour = set, .underneath = {top, bottom}};
}
constexpr Rule furniture(int (Data::*get)() const, void (Data::*set)(int)) {
    return {.getColour = get, .setColour = set, .forgetsColour = true};
}

constexpr Rule kDress =
    clothes(&Data::getLianYiQunYanSe, &Data::setLianYiQunYanSe, "girl/shangyi_moren", "girl/xiayi_moren");
constexpr Rule kTop = clothes(&Data::getShangYiYanSe, &Data::setShangYiYanSe, "girl/shangyi_moren");
constexpr Rule kBottom = clothes(&Data::getXiaYiYanSe, &Data::setXiaYiYanSe, "girl/xiayi_moren");
constexpr Rule kToggled{};
constexpr Rule kSwapped{.comesOff = false};
constexpr Rule kSofa = furniture(&Data::getShaFaYanSe, &Data::setShaFaYanSe);
constexpr Rule kWardrobe = furniture(&Data::getGuiZiYanSe, &Data::setGuiZiYanSe);
constexpr Rule kTable = furniture(&Data::getChuangTouGuiYanSe, &Data::setChuangTouGuiYanSe);
constexpr Rule kShelf = furniture(&Data::getJiaZiYanSe, &Data::setJiaZiYanSe);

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
    /// Puts that item on, with sparkles.
    void wear(int item, JiaView& home) const {
        slot().wear(item);
        (home.*redraw)(true);
    }
    /// Takes it away, quietly, whether or not anything was there.
    void clear(JiaView& home) const {
        slot().wear(0);
        (home.*redraw)(false);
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
    {"icon_langman_penhua", &JiaView::addPengHua, kToggled},
    {"icon_langman_shoutao", &JiaView::addShouTao, kToggled},
    {"icon_langman_tousha", &JiaView::addTouSha, kToggled},
    {"icon_langman_toufa", &JiaView::addTouFa, kSwapped},
    {"icon_langman_toushi", &JiaView::addTouShi_langman, kToggled},
    {"icon_liangshuang_maozi", &JiaView::addMaoZi_liangshuang, kToggled},
    {"icon_liangshuang_yanjing", &JiaView::addYanJing, kToggled},
    {"icon_liangshuang_san", &JiaView::addSan, kToggled},
    {"icon_yundong_qiu", &JiaView::addQiu, kToggled},
    {"icon_yundong_huwan", &JiaView::addHuWan, kToggled},
    {"icon_yundong_maozi", &JiaView::addMaoZi_yundong, kToggled},
    {"icon_yundong_xie", &JiaView::addXie_yundong, kToggled},
    {"icon_yundong_banqiu", &JiaView::addBangQiu, kToggled},
    {"icon_chunguniang_toushi", &JiaView::addTouShi_chunguniang, kToggled},
    {"icon_chunguniang_xionghua", &JiaView::addXiongHua, kToggled},
    {"icon_chunguniang_xiezi", &JiaView::addXie_chunguniang, kToggled},
    {"icon_wuhui_bao", &JiaView::addBao, kToggled},
    {"icon_xie_xie", &JiaView::addXie_xie, kToggled},
    {"icon_shechipin_xie", &JiaView::addXie_shechi, kToggled},
    {"icon_chibang_chibang", &JiaView::addChiBang, kToggled},
    {"icon_shoushi_erhuan", &JiaView::addErHuan, kToggled},
    {"icon_shoushi_xianglian", &JiaView::addXiangLian, kToggled},
    {"icon_zhuangxiu_shafa", &JiaView::addShaFa, kSofa},
    {"icon_zhuangxiu_guizi", &JiaView::addGuiZi, kWardrobe},
    {"icon_zhuangxiu_chuangtougui", &JiaView::addChuangTouGui, kTable},
    {"icon_zhuangxiu_jiazi", &JiaView::addJiaZi, kShelf},
    {"icon_zhuangxiu_qiang", &JiaView::addQiang, kSwapped},
    {"icon_zhuangxiu_ditan", &JiaView::addDiTan, kToggled},
    {"icon_zhuangxiu_deng", &JiaView::addDeng, kToggled},
};

constexpr std::string_view kDresses[] = {"icon_langman_yifu", "icon_liangshuang_lianyiqun",
                                         "icon_chunguniang_lianyiqun", "icon_wuhui_lianyiqun",
                                         "icon_shechipin_lianyiqun"};
constexpr std::string_view kTops[] = {"icon_liangshuang_shangyi", "icon_yundong_shangyi", "icon_chunguniang_shangyi"};
constexpr std::string_view kBottoms[] = {"icon_liangshuang_xiayi", "icon_yundong_xiayi", "icon_chunguniang_xiayi"};
constexpr std::string_view kHats[] = {"icon_liangshuang_maozi", "icon_yundong_maozi"};
constexpr std::string_view kShoes[] = {"icon_chunguniang_xiezi", "icon_yundong_xie", "icon_xie_xie",
                                       "icon_shechipin_xie"};
constexpr std::string_view kCarried[] = {"icon_langman_penhua", "icon_wuhui_bao"};

// A dress takes off the tops, the bottoms and the other dresses; a top or a bottom the dresses and the others of its
// kind. Each list is in the order in which they come off.
constexpr std::string_view kOffForADress[] = {
    "icon_yundong_shangyi",       "icon_chunguniang_shangyi", "icon_liangshuang_shangyi", "icon_yundong_xiayi",
    "icon_chunguniang_xiayi",     "icon_liangshuang_xiayi",   "icon_langman_yifu",        "icon_liangshuang_lianyiqun",
    "icon_chunguniang_lianyiqun", "icon_wuhui_lianyiqun",     "icon_shechipin_lianyiqun"};
constexpr std::string_view kOffForATop[] = {
    "icon_liangshuang_lianyiqun", "icon_wuhui_lianyiqun",     "icon_shechipin_lianyiqun", "icon_chunguniang_lianyiqun",
    "icon_langman_yifu",          "icon_liangshuang_shangyi", "icon_yundong_shangyi",     "icon_chunguniang_shangyi"};
constexpr std::string_view kOffForABottom[] = {
    "icon_liangshuang_lianyiqun", "icon_wuhui_lianyiqun",   "icon_shechipin_lianyiqun", "icon_chunguniang_lianyiqun",
    "icon_langman_yifu",          "icon_liangshuang_xiayi", "icon_yundong_xiayi",       "icon_chunguniang_xiayi"};

/// What cannot be worn with one of `with`: all that `comesOff` lists but the item itself, taken off in that order.
struct Exclusion {
    std::span<const std::string_view> with, comesOff;
};

/// Run in this order, each where it applies, before every tap: one that puts on and one that takes off alike.
constexpr Exclusion kExclusions[] = {
    {kDresses, kOffForADress}, {kTops, kOffForATop}, {kBottoms, kOffForABottom}, {kHats, kHats},
    {kShoes, kShoes},          {kCarried, kCarried},
};

const Wearable* wearableOf(std::string_view category) {
    const auto* found = std::ranges::find(kWearables, category, &Wearable::category);
    return found == std::end(kWearables) ? nullptr : found;
}

void clearWhatCannotGoWith(std::string_view category, JiaView& home) {
    for (const auto& [with, comesOff] : kExclusions) {
        if (std::ranges::find(with, category) == with.end()) continue;
        for (const std::string_view rival : comesOff) {
            if (rival != category) wearableOf(rival)->clear(home);
        }
    }
}

void putOn(const Wearable& wearable, const GOUMAI_TYPE& item, JiaView& home) {
    if (wearable.rule.setColour) (Data::getInstance().*wearable.rule.setColour)(item.yanSe);
    wearable.wear(item.id, home);
}

void takeOff(const Wearable& wearable, JiaView& home) {
    const Rule& rule = wearable.rule;
    for (const std::string_view everyday : rule.underneath) {
        if (!everyday.empty()) home.ui(everyday).setVisible(true);
    }
    if (rule.forgetsColour) (Data::getInstance().*rule.setColour)(0);
    wearable.clear(home);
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
    const Wearable* wearable = wearableOf(item.name);
    if (!wearable || wearable->slot().worn() != item.id) return false;
    return !wearable->rule.getColour || (data.*wearable->rule.getColour)() == item.yanSe;
}

void wearOrTakeOff(const GOUMAI_TYPE& item, JiaView& home) {
    if (item.name == kPets) return choosePet(item.id, home);
    const Wearable* wearable = wearableOf(item.name);
    if (!wearable) return;
    clearWhatCannotGoWith(item.name, home);
    wearable->rule.comesOff&& isInUse(item) ? takeOff(*wearable, home) : putOn(*wearable, item, home);
}

}  // namespace game
