#pragma once

#include "engine/scene/RenderTexture.h"
#include "game/Basics.h"

#include <vector>

namespace game {

/// The choices of the running game that several areas share. Only the chosen girl outlives the run.
/// An item is named by its number within its category and a colour by its code; 0 means none.
class DataManager : public Singleton<DataManager> {
public:
    /// The pieces of the text between the delimiters, empty ones too, except at the very end.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view delimiter);

    // The run.

    /// The title screen has been reached, and the game's cycles are running.
    GAME_PROPERTY(bool, FirstHome);
    /// Nothing sets or reads it.
    GAME_PROPERTY(bool, IsCommon);
    /// How many popups are open.
    GAME_PROPERTY(int, SUIView_index);
    /// All three lists of promoted apps have arrived.
    GAME_PROPERTY(bool, ISAPPQUEST);
    /// A new game has begun, and the world map has yet to hand over the first coins.
    GAME_PROPERTY(bool, XuanZeJinBi);
    /// Shops opened since the last interstitial.
    GAME_PROPERTY(int, BuXingJieGuangGao);
    /// Renovation pages opened since the last interstitial.
    GAME_PROPERTY(int, ZhuangXiuGuangGao);
    /// The host has an interstitial ready.
    GAME_PROPERTY(bool, InterstitialSuccess);
    /// The packages that are installed on the device.
    GAME_PROPERTY(std::vector<std::string>, AppList);

    // The girl and her make-up.

    /// Which of the three girls was chosen; 0 before the choice.
    GAME_PROPERTY(int, XuanZeJueSe);
    /// The picture of her face as she last left the make-up studio, which is kept alive here.
    RenderTexture* getSaveFace() const { return saveFace_.get(); }
    void setSaveFace(RenderTexture* face) { saveFace_ = face; }
    GAME_PROPERTY(int, HuaZhuangMeiMao, 1);   ///< eyebrows
    GAME_PROPERTY(int, HuaZhuangYanYing, 1);  ///< eyeshadow
    GAME_PROPERTY(int, HuaZhuangYanXian, 1);  ///< eyeliner
    GAME_PROPERTY(int, HuaZhuangJieMao, 1);   ///< eyelashes
    GAME_PROPERTY(int, HuaZhuangSaiHong, 1);  ///< blush
    GAME_PROPERTY(int, HuaZhuangKouHong, 1);  ///< lipstick
    GAME_PROPERTY(int, ZhuangBanYanJing, 1);  ///< eyes

    // The base outfit. Its earrings and necklace are what she tries on at the jeweller's.

    GAME_PROPERTY(int, ZhuangBanTouFa, 1);         ///< hair
    GAME_PROPERTY(int, ZhuangBanTouShi);           ///< head ornament
    GAME_PROPERTY(int, ZhuangBanErHuan);           ///< earrings
    GAME_PROPERTY(int, ZhuangBanXiangLian);        ///< necklace
    GAME_PROPERTY(int, ZhuangBanXieZi, 1);         ///< shoes
    GAME_PROPERTY(int, ZhuangBanWaZi);             ///< socks
    GAME_PROPERTY(int, ZhuangBanShouChi);          ///< hand-held item
    GAME_PROPERTY(int, ZhuangBanShangYi);          ///< top
    GAME_PROPERTY(int, ZhuangBanXiaYi);            ///< bottom
    GAME_PROPERTY(int, ZhuangBanLianYiQun, 4);     ///< dress
    GAME_PROPERTY(int, ZhuangBanWeiJin);           ///< scarf
    GAME_PROPERTY(int, ZhuangBanTouSha, 1);        ///< veil
    GAME_PROPERTY(int, ZhuangBanShouTao, 1);       ///< gloves
    GAME_PROPERTY(int, ZhuangBanWaiTao);           ///< coat
    GAME_PROPERTY(int, ZhuangBanXieBeiBao);        ///< cross-body bag
    GAME_PROPERTY(int, ZhuangBanShiShangShouBao);  ///< fashion handbag
    GAME_PROPERTY(int, ZhuangBanDaPaiPiBao);       ///< designer bag
    GAME_PROPERTY(int, ZhuangBanShouZhuo);         ///< bracelet
    GAME_PROPERTY(int, ZhuangBanMoJing);           ///< sunglasses
    GAME_PROPERTY(int, ZhuangBanGaoGenXie);        ///< high heels
    GAME_PROPERTY(int, ZhuangBanLiangXie);         ///< sandals
    GAME_PROPERTY(int, ZhuangBanYunDongXie);       ///< sports shoes
    GAME_PROPERTY(int, ZhuangBanXueZi);            ///< boots

    // The cooking games: what the customer orders (XuQiu), and what the player picks (XuanZe).

    GAME_PROPERTY(int, XuQiuBeiZi_bingjiling);     ///< cup
    GAME_PROPERTY(int, XuQiuNaiYou_bingjiling);    ///< cream
    GAME_PROPERTY(int, XuQiuJiang_bingjiling);     ///< sauce
    GAME_PROPERTY(int, XuQiuBingGan_bingjiling);   ///< biscuit
    GAME_PROPERTY(int, XuanZeBeiZi_bingjiling);    ///< cup
    GAME_PROPERTY(int, XuanZeNaiYou_bingjiling);   ///< cream
    GAME_PROPERTY(int, XuanZeJiang_bingjiling);    ///< sauce
    GAME_PROPERTY(int, XuanZeBingGan_bingjiling);  ///< biscuit
    GAME_PROPERTY(int, XuQiuHanBao_hanbao);        ///< bun
    GAME_PROPERTY(int, XuQiuShuCai_hanbao);        ///< vegetable
    GAME_PROPERTY(int, XuQiuRou_hanbao);           ///< meat
    GAME_PROPERTY(int, XuQiuJiang_hanbao);         ///< sauce
    GAME_PROPERTY(int, XuQiuYinLiao_hanbao);       ///< drink
    GAME_PROPERTY(int, XuanZeHanBao_hanbao);       ///< bun
    GAME_PROPERTY(int, XuanZeShuCai_hanbao);       ///< vegetable
    GAME_PROPERTY(int, XuanZeRou_hanbao);          ///< meat
    GAME_PROPERTY(int, XuanZeJiang_hanbao);        ///< sauce
    GAME_PROPERTY(int, XuanZeYinLiao_hanbao);      ///< drink

    // Her home.

    GAME_PROPERTY(int, Qiang, 1);               ///< wall
    GAME_PROPERTY(int, GuiZi);                  ///< wardrobe
    GAME_PROPERTY(int, DiTan);                  ///< rug
    GAME_PROPERTY(int, ShaFa);                  ///< sofa
    GAME_PROPERTY(int, Deng);                   ///< lamp
    GAME_PROPERTY(int, ChuangTouGui);           ///< bedside table
    GAME_PROPERTY(int, JiaZi);                  ///< shelf
    GAME_PROPERTY(int, ShaFaYanSe, 7);          ///< colour of the sofa
    GAME_PROPERTY(int, GuiZiYanSe, 6);          ///< colour of the wardrobe
    GAME_PROPERTY(int, ChuangTouGuiYanSe, 11);  ///< colour of the bedside table
    GAME_PROPERTY(int, JiaZiYanSe, 3);          ///< colour of the shelf
    GAME_PROPERTY(int, ChongWu);                ///< pet

    // What she wears from the street's shops; `kOutfitSlots` pairs each with its category.

    GAME_PROPERTY(int, LianYiQun_langman);      ///< wedding dress
    GAME_PROPERTY(int, PengHua);                ///< bouquet
    GAME_PROPERTY(int, ShouTao);                ///< gloves
    GAME_PROPERTY(int, TouSha);                 ///< veil
    GAME_PROPERTY(int, touFa);                  ///< hair
    GAME_PROPERTY(int, TouShi_langman);         ///< headwear
    GAME_PROPERTY(int, MaoZi_liangshuang);      ///< hat
    GAME_PROPERTY(int, ShangYi_liangshuang);    ///< top
    GAME_PROPERTY(int, XiaYi_liangshuang);      ///< bottom
    GAME_PROPERTY(int, LianYiQun_liangshuang);  ///< dress
    GAME_PROPERTY(int, YanJing);                ///< glasses
    GAME_PROPERTY(int, San);                    ///< umbrella
    GAME_PROPERTY(int, HuWan);                  ///< wristband
    GAME_PROPERTY(int, Qiu);                    ///< ball
    GAME_PROPERTY(int, MaoZi_yundong);          ///< hat
    GAME_PROPERTY(int, Xie_yundong);            ///< shoes
    GAME_PROPERTY(int, BangQiu);                ///< baseball
    GAME_PROPERTY(int, XiaYi_yundong);          ///< bottom
    GAME_PROPERTY(int, ShangYi_yundong);        ///< top
    GAME_PROPERTY(int, LianYiQun_chunguniang);  ///< dress
    GAME_PROPERTY(int, XiaYi_chunguniang);      ///< bottom
    GAME_PROPERTY(int, ShangYi_chunguniang);    ///< top
    GAME_PROPERTY(int, TouShi_chunguniang);     ///< headwear
    GAME_PROPERTY(int, XiongHua);               ///< corsage
    GAME_PROPERTY(int, Xie_chunguniang);        ///< shoes
    GAME_PROPERTY(int, LianYiQun_wuhui);        ///< ball gown
    GAME_PROPERTY(int, Bao);                    ///< bag
    GAME_PROPERTY(int, Xie_xie);                ///< shoes
    GAME_PROPERTY(int, LianYiQun_shechi);       ///< dress
    GAME_PROPERTY(int, Xie_shechi);             ///< shoes
    GAME_PROPERTY(int, ChiBang);                ///< wings
    GAME_PROPERTY(int, ErHuan);                 ///< earrings
    GAME_PROPERTY(int, XiangLian);              ///< necklace
    GAME_PROPERTY(int, LianYiQunYanSe);         ///< colour of the dress
    GAME_PROPERTY(int, ShangYiYanSe);           ///< colour of the top
    GAME_PROPERTY(int, XiaYiYanSe);             ///< colour of the bottom

private:
    Ref<RenderTexture> saveFace_;
};

}  // namespace game
