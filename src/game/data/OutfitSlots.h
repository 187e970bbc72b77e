/*
 * Ties the name of a catalogue category to the pair of `DataManager` accessors that hold the worn
 * item, so that code can loop over the slots instead of naming each property. A slot holds no
 * state of its own: `worn` and `wear` go through the singleton, and two copies of a slot see the
 * same item. The order of the table carries meaning, so a new entry's place matters.
 */
#pragma once

#include "game/data/DataManager.h"

namespace game {

/// One kind of thing that the girl can wear: its category in the catalogue, and where the worn item's number is kept.
struct OutfitSlot {
    // A view, not a copy: the table's entries point at string literals, which last as long as the
    // program, and a slot built from a temporary string would be left dangling. The text cannot be
    // derived from the property's name, since the spellings differ: `icon_langman_penhua` goes
    // with `PengHua`, and `icon_shechipin_xie` with `Xie_shechi`.
    std::string_view category;
    // Must belong to the same property as `set`. The compiler cannot tell, because the int
    // properties share one signature; with a mixed pair, `wear(3)` would fill one field while
    // `worn()` went on reading another.
    int (DataManager::*get)() const;
    // Stores the number unchecked and touches nothing else. Putting on a dress does not take off a
    // top, and the colour, such as `LianYiQunYanSe`, has to be set separately.
    void (DataManager::*set)(int);

    /// The number of the item that she wears; 0 for none.
    int worn() const { return (DataManager::getInstance().*get)(); }
    /// Puts that item on; 0 takes it off.
    void wear(int item) const { (DataManager::getInstance().*set)(item); }
};

/// Every slot, in the order in which a task looks her over.
inline constexpr OutfitSlot kOutfitSlots[] = {
    {"icon_langman_yifu", &DataManager::getLianYiQun_langman, &DataManager::setLianYiQun_langman},
    {"icon_langman_penhua", &DataManager::getPengHua, &DataManager::setPengHua},
    {"icon_langman_shoutao", &DataManager::getShouTao, &DataManager::setShouTao},
    {"icon_langman_tousha", &DataManager::getTouSha, &DataManager::setTouSha},
    {"icon_langman_toufa", &DataManager::gettouFa, &DataManager::settouFa},
    {"icon_langman_toushi", &DataManager::getTouShi_langman, &DataManager::setTouShi_langman},
    {"icon_liangshuang_maozi", &DataManager::getMaoZi_liangshuang, &DataManager::setMaoZi_liangshuang},
    {"icon_liangshuang_shangyi", &DataManager::getShangYi_liangshuang, &DataManager::setShangYi_liangshuang},
    {"icon_liangshuang_xiayi", &DataManager::getXiaYi_liangshuang, &DataManager::setXiaYi_liangshuang},
    {"icon_liangshuang_lianyiqun", &DataManager::getLianYiQun_liangshuang, &DataManager::setLianYiQun_liangshuang},
    {"icon_liangshuang_yanjing", &DataManager::getYanJing, &DataManager::setYanJing},
    {"icon_liangshuang_san", &DataManager::getSan, &DataManager::setSan},
    {"icon_yundong_huwan", &DataManager::getHuWan, &DataManager::setHuWan},
    {"icon_yundong_qiu", &DataManager::getQiu, &DataManager::setQiu},
    {"icon_yundong_maozi", &DataManager::getMaoZi_yundong, &DataManager::setMaoZi_yundong},
    {"icon_yundong_xie", &DataManager::getXie_yundong, &DataManager::setXie_yundong},
    {"icon_yundong_banqiu", &DataManager::getBangQiu, &DataManager::setBangQiu},
    {"icon_yundong_xiayi", &DataManager::getXiaYi_yundong, &DataManager::setXiaYi_yundong},
    {"icon_yundong_shangyi", &DataManager::getShangYi_yundong, &DataManager::setShangYi_yundong},
    {"icon_chunguniang_lianyiqun", &DataManager::getLianYiQun_chunguniang, &DataManager::setLianYiQun_chunguniang},
    {"icon_chunguniang_xiayi", &DataManager::getXiaYi_chunguniang, &DataManager::setXiaYi_chunguniang},
    {"icon_chunguniang_shangyi", &DataManager::getShangYi_chunguniang, &DataManager::setShangYi_chunguniang},
    {"icon_chunguniang_toushi", &DataManager::getTouShi_chunguniang, &DataManager::setTouShi_chunguniang},
    {"icon_chunguniang_xionghua", &DataManager::getXiongHua, &DataManager::setXiongHua},
    {"icon_chunguniang_xiezi", &DataManager::getXie_chunguniang, &DataManager::setXie_chunguniang},
    {"icon_wuhui_lianyiqun", &DataManager::getLianYiQun_wuhui, &DataManager::setLianYiQun_wuhui},
    {"icon_wuhui_bao", &DataManager::getBao, &DataManager::setBao},
    {"icon_xie_xie", &DataManager::getXie_xie, &DataManager::setXie_xie},
    {"icon_shechipin_lianyiqun", &DataManager::getLianYiQun_shechi, &DataManager::setLianYiQun_shechi},
    {"icon_shechipin_xie", &DataManager::getXie_shechi, &DataManager::setXie_shechi},
    {"icon_chibang_chibang", &DataManager::getChiBang, &DataManager::setChiBang},
    {"icon_shoushi_erhuan", &DataManager::getErHuan, &DataManager::setErHuan},
    {"icon_shoushi_xianglian", &DataManager::getXiangLian, &DataManager::setXiangLian},
};

}  // namespace game
