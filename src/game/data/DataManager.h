#pragma once

#include "engine/scene/RenderTexture.h"
#include "game/Basics.h"

#include <algorithm>
#include <vector>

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
    VIRTUAL_FLAG(FirstHome);
    /// Nothing sets or reads it.
    VIRTUAL_FLAG(IsCommon);
    /// How many popups are open.
    VIRTUAL_PROPERTY(int, SUIView_index);
    /// All three lists of promoted apps have arrived.
    VIRTUAL_FLAG(ISAPPQUEST);

    // Her make-up.

    VIRTUAL_PROPERTY(int, HuaZhuangMeiMao, 1);   ///< eyebrows
    VIRTUAL_PROPERTY(int, HuaZhuangYanYing, 1);  ///< eyeshadow
    VIRTUAL_PROPERTY(int, HuaZhuangYanXian, 1);  ///< eyeliner
    VIRTUAL_PROPERTY(int, HuaZhuangJieMao, 1);   ///< eyelashes
    VIRTUAL_PROPERTY(int, HuaZhuangSaiHong, 1);  ///< blush
    VIRTUAL_PROPERTY(int, HuaZhuangKouHong, 1);  ///< lipstick
    VIRTUAL_PROPERTY(int, ZhuangBanYanJing, 1);  ///< eyes

    // The base outfit. Its earrings and necklace are what she tries on at the jeweller's.

    VIRTUAL_PROPERTY(int, ZhuangBanTouFa, 1);         ///< hair
    VIRTUAL_PROPERTY(int, ZhuangBanTouShi);           ///< head ornament
    VIRTUAL_PROPERTY(int, ZhuangBanErHuan);           ///< earrings
    VIRTUAL_PROPERTY(int, ZhuangBanXiangLian);        ///< necklace
    VIRTUAL_PROPERTY(int, ZhuangBanXieZi, 1);         ///< shoes
    VIRTUAL_PROPERTY(int, ZhuangBanWaZi);             ///< socks
    VIRTUAL_PROPERTY(int, ZhuangBanShouChi);          ///< hand-held item
    VIRTUAL_PROPERTY(int, ZhuangBanShangYi);          ///< top
    VIRTUAL_PROPERTY(int, ZhuangBanXiaYi);            ///< bottom
    VIRTUAL_PROPERTY(int, ZhuangBanLianYiQun, 4);     ///< dress
    VIRTUAL_PROPERTY(int, ZhuangBanWeiJin);           ///< scarf
    VIRTUAL_PROPERTY(int, ZhuangBanTouSha, 1);        ///< veil
    VIRTUAL_PROPERTY(int, ZhuangBanShouTao, 1);       ///< gloves
    VIRTUAL_PROPERTY(int, ZhuangBanWaiTao);           ///< coat
    VIRTUAL_PROPERTY(int, ZhuangBanXieBeiBao);        ///< cross-body bag
    VIRTUAL_PROPERTY(int, ZhuangBanShiShangShouBao);  ///< fashion handbag
    VIRTUAL_PROPERTY(int, ZhuangBanDaPaiPiBao);       ///< designer bag
    VIRTUAL_PROPERTY(int, ZhuangBanShouZhuo);         ///< bracelet
    VIRTUAL_PROPERTY(int, ZhuangBanMoJing);           ///< sunglasses
    VIRTUAL_PROPERTY(int, ZhuangBanGaoGenXie);        ///< high heels
    VIRTUAL_PROPERTY(int, ZhuangBanLiangXie);         ///< sandals
    VIRTUAL_PROPERTY(int, ZhuangBanYunDongXie);       ///< sports shoes
    VIRTUAL_PROPERTY(int, ZhuangBanXueZi);            ///< boots

    // The girl.

    /// The picture of her face as she last left the make-up studio, which is kept alive here.
    virtual RenderTexture* getSaveFace() const { return saveFace_.get(); }
    virtual void setSaveFace(RenderTexture* face) { saveFace_ = face; }

private:
    Ref<RenderTexture> saveFace_;

public:
    static constexpr int kGirls = 3;
    /// Which of the three girls was chosen; 0 before the choice. It comes as stored: read it by `chosenGirl`.
    VIRTUAL_PROPERTY(int, XuanZeJueSe);
    /// The chosen girl held to 0 (none yet) to 3, whatever was stored, so that a drawn girl has pictures.
    int chosenGirl() const { return std::clamp(getXuanZeJueSe(), 0, kGirls); }

    // The cooking games: what the customer orders (XuQiu), and what the player picks (XuanZe).

    VIRTUAL_PROPERTY(int, XuQiuBeiZi_bingjiling);     ///< cup
    VIRTUAL_PROPERTY(int, XuQiuNaiYou_bingjiling);    ///< cream
    VIRTUAL_PROPERTY(int, XuQiuJiang_bingjiling);     ///< sauce
    VIRTUAL_PROPERTY(int, XuQiuBingGan_bingjiling);   ///< biscuit
    VIRTUAL_PROPERTY(int, XuanZeBeiZi_bingjiling);    ///< cup
    VIRTUAL_PROPERTY(int, XuanZeNaiYou_bingjiling);   ///< cream
    VIRTUAL_PROPERTY(int, XuanZeJiang_bingjiling);    ///< sauce
    VIRTUAL_PROPERTY(int, XuanZeBingGan_bingjiling);  ///< biscuit
    VIRTUAL_PROPERTY(int, XuQiuHanBao_hanbao);        ///< bun
    VIRTUAL_PROPERTY(int, XuQiuShuCai_hanbao);        ///< vegetable
    VIRTUAL_PROPERTY(int, XuQiuRou_hanbao);           ///< meat
    VIRTUAL_PROPERTY(int, XuQiuJiang_hanbao);         ///< sauce
    VIRTUAL_PROPERTY(int, XuQiuYinLiao_hanbao);       ///< drink
    VIRTUAL_PROPERTY(int, XuanZeHanBao_hanbao);       ///< bun
    VIRTUAL_PROPERTY(int, XuanZeShuCai_hanbao);       ///< vegetable
    VIRTUAL_PROPERTY(int, XuanZeRou_hanbao);          ///< meat
    VIRTUAL_PROPERTY(int, XuanZeJiang_hanbao);        ///< sauce
    VIRTUAL_PROPERTY(int, XuanZeYinLiao_hanbao);      ///< drink

    // Her home.

    VIRTUAL_PROPERTY(int, Qiang, 1);      ///< wall
    VIRTUAL_PROPERTY(int, GuiZi);         ///< wardrobe
    VIRTUAL_PROPERTY(int, DiTan);         ///< rug
    VIRTUAL_PROPERTY(int, ShaFa);         ///< sofa
    VIRTUAL_PROPERTY(int, Deng);          ///< lamp
    VIRTUAL_PROPERTY(int, ChuangTouGui);  ///< bedside table
    VIRTUAL_PROPERTY(int, JiaZi);         ///< shelf

    // What she wears from the street's shops, by the shop that sells it; `kOutfitSlots` pairs each with its category.

    VIRTUAL_PROPERTY(int, BangQiu);                ///< baseball (sports)
    VIRTUAL_PROPERTY(int, ChiBang);                ///< wings
    VIRTUAL_PROPERTY(int, San);                    ///< umbrella (summer)
    VIRTUAL_PROPERTY(int, TouSha);                 ///< veil (wedding)
    VIRTUAL_PROPERTY(int, touFa);                  ///< hair (wedding)
    VIRTUAL_PROPERTY(int, ErHuan);                 ///< earrings (jeweller)
    VIRTUAL_PROPERTY(int, XiangLian);              ///< necklace (jeweller)
    VIRTUAL_PROPERTY(int, Xie_chunguniang);        ///< shoes (spring)
    VIRTUAL_PROPERTY(int, Xie_shechi);             ///< shoes (luxury)
    VIRTUAL_PROPERTY(int, Xie_xie);                ///< shoes (shoe shop)
    VIRTUAL_PROPERTY(int, Xie_yundong);            ///< shoes (sports)
    VIRTUAL_PROPERTY(int, XiongHua);               ///< corsage (spring)
    VIRTUAL_PROPERTY(int, LianYiQun_langman);      ///< wedding dress (wedding)
    VIRTUAL_PROPERTY(int, LianYiQun_chunguniang);  ///< dress (spring)
    VIRTUAL_PROPERTY(int, LianYiQun_liangshuang);  ///< dress (summer)
    VIRTUAL_PROPERTY(int, LianYiQun_shechi);       ///< dress (luxury)
    VIRTUAL_PROPERTY(int, LianYiQun_wuhui);        ///< ball gown (ball)
    VIRTUAL_PROPERTY(int, XiaYi_chunguniang);      ///< bottom (spring)
    VIRTUAL_PROPERTY(int, XiaYi_liangshuang);      ///< bottom (summer)
    VIRTUAL_PROPERTY(int, XiaYi_yundong);          ///< bottom (sports)
    VIRTUAL_PROPERTY(int, ShangYi_chunguniang);    ///< top (spring)
    VIRTUAL_PROPERTY(int, ShangYi_liangshuang);    ///< top (summer)
    VIRTUAL_PROPERTY(int, ShangYi_yundong);        ///< top (sports)
    VIRTUAL_PROPERTY(int, ShouTao);                ///< gloves (wedding)
    VIRTUAL_PROPERTY(int, PengHua);                ///< bouquet (wedding)
    VIRTUAL_PROPERTY(int, Bao);                    ///< bag (ball)
    VIRTUAL_PROPERTY(int, TouShi_langman);         ///< headwear (wedding)
    VIRTUAL_PROPERTY(int, TouShi_chunguniang);     ///< headwear (spring)
    VIRTUAL_PROPERTY(int, YanJing);                ///< glasses (summer)
    VIRTUAL_PROPERTY(int, MaoZi_liangshuang);      ///< hat (summer)
    VIRTUAL_PROPERTY(int, MaoZi_yundong);          ///< hat (sports)
    VIRTUAL_PROPERTY(int, HuWan);                  ///< wristband (sports)
    VIRTUAL_PROPERTY(int, Qiu);                    ///< ball (sports)

    // The colours of what she wears and of her furniture, and her pet.

    VIRTUAL_PROPERTY(int, LianYiQunYanSe);         ///< colour of the dress
    VIRTUAL_PROPERTY(int, ShangYiYanSe);           ///< colour of the top
    VIRTUAL_PROPERTY(int, XiaYiYanSe);             ///< colour of the bottom
    VIRTUAL_PROPERTY(int, ShaFaYanSe, 7);          ///< colour of the sofa
    VIRTUAL_PROPERTY(int, GuiZiYanSe, 6);          ///< colour of the wardrobe
    VIRTUAL_PROPERTY(int, ChuangTouGuiYanSe, 11);  ///< colour of the bedside table
    VIRTUAL_PROPERTY(int, JiaZiYanSe, 3);          ///< colour of the shelf
    VIRTUAL_PROPERTY(int, ChongWu);                ///< pet

    // The run again: the first coins, the advertisements and the device.

    /// A new game has begun, and the world map has yet to hand over the first coins.
    VIRTUAL_FLAG(XuanZeJinBi);
    /// Shops opened since the last interstitial.
    VIRTUAL_PROPERTY(int, BuXingJieGuangGao);
    /// Renovation pages opened since the last interstitial.
    VIRTUAL_PROPERTY(int, ZhuangXiuGuangGao);
    /// The host has an interstitial ready.
    VIRTUAL_FLAG(InterstitialSuccess);
    /// The packages that are installed on the device.
    VIRTUAL_PROPERTY(std::vector<std::string>, AppList);
};

}  // namespace game
