#pragma once

#include "engine/scene/RenderTexture.h"
#include "game/Basics.h"

#include <vector>

/// A field with its virtual `getName` and `setName`, and its value at the start.
#define DATA_PROPERTY(Type, Name, ...)                                 \
private:                                                               \
    Type Name##_{__VA_ARGS__};                                         \
                                                                       \
public:                                                                \
    virtual Type get##Name() const { return Name##_; }                 \
    virtual void set##Name(Type value) { Name##_ = std::move(value); } \
    static_assert(true)

/// A flag, false at the start, whose setter keeps only the lowest bit of what it is given.
#define DATA_FLAG(Name)                                               \
private:                                                              \
    bool Name##_ = false;                                             \
                                                                      \
public:                                                               \
    virtual bool get##Name() const { return Name##_; }                \
    virtual void set##Name(int value) { Name##_ = (value & 1) != 0; } \
    static_assert(true)

namespace game {

/// The choices of the running game that several areas share. Only the chosen girl outlives the run.
/// An item is named by its number within its category and a colour by its code; 0 means none.
/// The accessors are virtual, one after the other in the order of the fields.
class DataManager final : public Singleton<DataManager> {
public:
    /// The pieces of the text between the delimiters, empty ones too, except at the very end.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view delimiter);

    // The run.

    /// The title screen has been reached, and the game's cycles are running.
    DATA_FLAG(FirstHome);
    /// Nothing sets or reads it.
    DATA_FLAG(IsCommon);
    /// How many popups are open.
    DATA_PROPERTY(int, SUIView_index);
    /// All three lists of promoted apps have arrived.
    DATA_FLAG(ISAPPQUEST);

    // Her make-up.

    DATA_PROPERTY(int, HuaZhuangMeiMao, 1);   ///< eyebrows
    DATA_PROPERTY(int, HuaZhuangYanYing, 1);  ///< eyeshadow
    DATA_PROPERTY(int, HuaZhuangYanXian, 1);  ///< eyeliner
    DATA_PROPERTY(int, HuaZhuangJieMao, 1);   ///< eyelashes
    DATA_PROPERTY(int, HuaZhuangSaiHong, 1);  ///< blush
    DATA_PROPERTY(int, HuaZhuangKouHong, 1);  ///< lipstick
    DATA_PROPERTY(int, ZhuangBanYanJing, 1);  ///< eyes

    // The base outfit. Its earrings and necklace are what she tries on at the jeweller's.

    DATA_PROPERTY(int, ZhuangBanTouFa, 1);         ///< hair
    DATA_PROPERTY(int, ZhuangBanTouShi);           ///< head ornament
    DATA_PROPERTY(int, ZhuangBanErHuan);           ///< earrings
    DATA_PROPERTY(int, ZhuangBanXiangLian);        ///< necklace
    DATA_PROPERTY(int, ZhuangBanXieZi, 1);         ///< shoes
    DATA_PROPERTY(int, ZhuangBanWaZi);             ///< socks
    DATA_PROPERTY(int, ZhuangBanShouChi);          ///< hand-held item
    DATA_PROPERTY(int, ZhuangBanShangYi);          ///< top
    DATA_PROPERTY(int, ZhuangBanXiaYi);            ///< bottom
    DATA_PROPERTY(int, ZhuangBanLianYiQun, 4);     ///< dress
    DATA_PROPERTY(int, ZhuangBanWeiJin);           ///< scarf
    DATA_PROPERTY(int, ZhuangBanTouSha, 1);        ///< veil
    DATA_PROPERTY(int, ZhuangBanShouTao, 1);       ///< gloves
    DATA_PROPERTY(int, ZhuangBanWaiTao);           ///< coat
    DATA_PROPERTY(int, ZhuangBanXieBeiBao);        ///< cross-body bag
    DATA_PROPERTY(int, ZhuangBanShiShangShouBao);  ///< fashion handbag
    DATA_PROPERTY(int, ZhuangBanDaPaiPiBao);       ///< designer bag
    DATA_PROPERTY(int, ZhuangBanShouZhuo);         ///< bracelet
    DATA_PROPERTY(int, ZhuangBanMoJing);           ///< sunglasses
    DATA_PROPERTY(int, ZhuangBanGaoGenXie);        ///< high heels
    DATA_PROPERTY(int, ZhuangBanLiangXie);         ///< sandals
    DATA_PROPERTY(int, ZhuangBanYunDongXie);       ///< sports shoes
    DATA_PROPERTY(int, ZhuangBanXueZi);            ///< boots

    // The girl.

    /// The picture of her face as she last left the make-up studio, which is kept alive here.
    virtual RenderTexture* getSaveFace() const { return saveFace_.get(); }
    virtual void setSaveFace(RenderTexture* face) { saveFace_ = face; }

private:
    Ref<RenderTexture> saveFace_;

public:
    /// Which of the three girls was chosen; 0 before the choice.
    DATA_PROPERTY(int, XuanZeJueSe);

    // The cooking games: what the customer orders (XuQiu), and what the player picks (XuanZe).

    DATA_PROPERTY(int, XuQiuBeiZi_bingjiling);     ///< cup
    DATA_PROPERTY(int, XuQiuNaiYou_bingjiling);    ///< cream
    DATA_PROPERTY(int, XuQiuJiang_bingjiling);     ///< sauce
    DATA_PROPERTY(int, XuQiuBingGan_bingjiling);   ///< biscuit
    DATA_PROPERTY(int, XuanZeBeiZi_bingjiling);    ///< cup
    DATA_PROPERTY(int, XuanZeNaiYou_bingjiling);   ///< cream
    DATA_PROPERTY(int, XuanZeJiang_bingjiling);    ///< sauce
    DATA_PROPERTY(int, XuanZeBingGan_bingjiling);  ///< biscuit
    DATA_PROPERTY(int, XuQiuHanBao_hanbao);        ///< bun
    DATA_PROPERTY(int, XuQiuShuCai_hanbao);        ///< vegetable
    DATA_PROPERTY(int, XuQiuRou_hanbao);           ///< meat
    DATA_PROPERTY(int, XuQiuJiang_hanbao);         ///< sauce
    DATA_PROPERTY(int, XuQiuYinLiao_hanbao);       ///< drink
    DATA_PROPERTY(int, XuanZeHanBao_hanbao);       ///< bun
    DATA_PROPERTY(int, XuanZeShuCai_hanbao);       ///< vegetable
    DATA_PROPERTY(int, XuanZeRou_hanbao);          ///< meat
    DATA_PROPERTY(int, XuanZeJiang_hanbao);        ///< sauce
    DATA_PROPERTY(int, XuanZeYinLiao_hanbao);      ///< drink

    // Her home.

    DATA_PROPERTY(int, Qiang, 1);      ///< wall
    DATA_PROPERTY(int, GuiZi);         ///< wardrobe
    DATA_PROPERTY(int, DiTan);         ///< rug
    DATA_PROPERTY(int, ShaFa);         ///< sofa
    DATA_PROPERTY(int, Deng);          ///< lamp
    DATA_PROPERTY(int, ChuangTouGui);  ///< bedside table
    DATA_PROPERTY(int, JiaZi);         ///< shelf

    // What she wears from the street's shops, by the shop that sells it; `kOutfitSlots` pairs each with its category.

    DATA_PROPERTY(int, BangQiu);                ///< baseball (sports)
    DATA_PROPERTY(int, ChiBang);                ///< wings
    DATA_PROPERTY(int, San);                    ///< umbrella (summer)
    DATA_PROPERTY(int, TouSha);                 ///< veil (wedding)
    DATA_PROPERTY(int, touFa);                  ///< hair (wedding)
    DATA_PROPERTY(int, ErHuan);                 ///< earrings (jeweller)
    DATA_PROPERTY(int, XiangLian);              ///< necklace (jeweller)
    DATA_PROPERTY(int, Xie_chunguniang);        ///< shoes (spring)
    DATA_PROPERTY(int, Xie_shechi);             ///< shoes (luxury)
    DATA_PROPERTY(int, Xie_xie);                ///< shoes (shoe shop)
    DATA_PROPERTY(int, Xie_yundong);            ///< shoes (sports)
    DATA_PROPERTY(int, XiongHua);               ///< corsage (spring)
    DATA_PROPERTY(int, LianYiQun_langman);      ///< wedding dress (wedding)
    DATA_PROPERTY(int, LianYiQun_chunguniang);  ///< dress (spring)
    DATA_PROPERTY(int, LianYiQun_liangshuang);  ///< dress (summer)
    DATA_PROPERTY(int, LianYiQun_shechi);       ///< dress (luxury)
    DATA_PROPERTY(int, LianYiQun_wuhui);        ///< ball gown (ball)
    DATA_PROPERTY(int, XiaYi_chunguniang);      ///< bottom (spring)
    DATA_PROPERTY(int, XiaYi_liangshuang);      ///< bottom (summer)
    DATA_PROPERTY(int, XiaYi_yundong);          ///< bottom (sports)
    DATA_PROPERTY(int, ShangYi_chunguniang);    ///< top (spring)
    DATA_PROPERTY(int, ShangYi_liangshuang);    ///< top (summer)
    DATA_PROPERTY(int, ShangYi_yundong);        ///< top (sports)
    DATA_PROPERTY(int, ShouTao);                ///< gloves (wedding)
    DATA_PROPERTY(int, PengHua);                ///< bouquet (wedding)
    DATA_PROPERTY(int, Bao);                    ///< bag (ball)
    DATA_PROPERTY(int, TouShi_langman);         ///< headwear (wedding)
    DATA_PROPERTY(int, TouShi_chunguniang);     ///< headwear (spring)
    DATA_PROPERTY(int, YanJing);                ///< glasses (summer)
    DATA_PROPERTY(int, MaoZi_liangshuang);      ///< hat (summer)
    DATA_PROPERTY(int, MaoZi_yundong);          ///< hat (sports)
    DATA_PROPERTY(int, HuWan);                  ///< wristband (sports)
    DATA_PROPERTY(int, Qiu);                    ///< ball (sports)

    // The colours of what she wears and of her furniture, and her pet.

    DATA_PROPERTY(int, LianYiQunYanSe);         ///< colour of the dress
    DATA_PROPERTY(int, ShangYiYanSe);           ///< colour of the top
    DATA_PROPERTY(int, XiaYiYanSe);             ///< colour of the bottom
    DATA_PROPERTY(int, ShaFaYanSe, 7);          ///< colour of the sofa
    DATA_PROPERTY(int, GuiZiYanSe, 6);          ///< colour of the wardrobe
    DATA_PROPERTY(int, ChuangTouGuiYanSe, 11);  ///< colour of the bedside table
    DATA_PROPERTY(int, JiaZiYanSe, 3);          ///< colour of the shelf
    DATA_PROPERTY(int, ChongWu);                ///< pet

    // The run again: the first coins, the advertisements and the device.

    /// A new game has begun, and the world map has yet to hand over the first coins.
    DATA_FLAG(XuanZeJinBi);
    /// Shops opened since the last interstitial.
    DATA_PROPERTY(int, BuXingJieGuangGao);
    /// Renovation pages opened since the last interstitial.
    DATA_PROPERTY(int, ZhuangXiuGuangGao);
    /// The host has an interstitial ready.
    DATA_FLAG(InterstitialSuccess);
    /// The packages that are installed on the device.
    DATA_PROPERTY(std::vector<std::string>, AppList);
};

}  // namespace game
