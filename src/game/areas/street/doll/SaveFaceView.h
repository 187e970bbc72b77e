#pragma once

#include "game/framework/views/DropView.h"

namespace game {

/// The base of every view that shows the girl dressed. It draws what `DataManager` says, on its layout's "girl", and
/// changes nothing itself. With `effect` true a piece sparkles as it appears.
class SaveFaceView : public DropView {
public:
    /// Gives that figure the chosen girl's body, face and hands.
    static void addJueSeYanSe(Node& girl);
    /// Lays the face that was last made up, if any, over hers.
    void addSaveFace();
    /// Keeps a picture of the layout's "face" as the made-up face.
    void onSaveFace() { snapshotFace(ui("face"), *this); }
    /// Keeps a picture of that face as the made-up one, parked out of sight inside the view.
    static void snapshotFace(Node& face, Node& view);

    /// Draws every piece of the outfit, without sparkles.
    void drawOutfit();
    void addBangQiu(bool effect);                ///< bat
    void addChiBang(bool effect);                ///< wings
    void addSan(bool effect);                    ///< parasol
    void addTouSha(bool effect);                 ///< veil
    void addTouFa(bool effect);                  ///< hairdo
    void addXie_chunguniang(bool effect);        ///< spring shoes
    void addXie_shechi(bool effect);             ///< luxury shoes
    void addXie_xie(bool effect);                ///< the shoe shop's shoes
    void addXie_yundong(bool effect);            ///< sports shoes
    void addXiongHua(bool effect);               ///< corsage
    void addLianYiQun_langman(bool effect);      ///< wedding dress
    void addLianYiQun_chunguniang(bool effect);  ///< spring dress
    void addLianYiQun_liangshuang(bool effect);  ///< summer dress
    void addLianYiQun_shechi(bool effect);       ///< luxury dress
    void addLianYiQun_wuhui(bool effect);        ///< ball gown
    void addXiaYi_chunguniang(bool effect);      ///< spring skirt
    void addXiaYi_liangshuang(bool effect);      ///< summer bottom
    void addXiaYi_yundong(bool effect);          ///< sports bottom
    void addShangYi_liangshuang(bool effect);    ///< summer top
    void addShangYi_chunguniang(bool effect);    ///< spring top
    void addShangYi_yundong(bool effect);        ///< sports top
    void addShouTao(bool effect);                ///< gloves
    void addPengHua(bool effect);                ///< bouquet
    void addBao(bool effect);                    ///< bag
    void addTouShi_langman(bool effect);         ///< bridal head ornament
    void addTouShi_chunguniang(bool effect);     ///< spring head ornament
    void addYanJing(bool effect);                ///< glasses
    void addMaoZi_liangshuang(bool effect);      ///< summer hat
    void addMaoZi_yundong(bool effect);          ///< sports cap
    void addHuWan(bool effect);                  ///< wristband
    void addQiu(bool effect);                    ///< ball
    void addErHuan(bool effect);                 ///< earrings
    void addXiangLian(bool effect);              ///< necklace

    /// Draws all the furniture of the home, without sparkles.
    void drawFurniture();
    void addQiang(bool effect);         ///< wall
    void addGuiZi(bool effect);         ///< wardrobe
    void addDiTan(bool effect);         ///< rug
    void addShaFa(bool effect);         ///< sofa
    void addDeng(bool effect);          ///< lamp
    void addChuangTouGui(bool effect);  ///< bedside table
    void addJiaZi(bool effect);         ///< shelf

    // The simpler figure "nv", for a screen that brings its own layout and pictures. Its pieces take off their rivals.
    void addHuaZhuangYanJing(bool effect);     ///< eyes, in close-up
    void addHuaZhuangTouFa(bool effect);       ///< hair, in close-up
    void addZhuangBanTouFa(bool effect);       ///< hair
    void addZhuangBanTouShi(bool effect);      ///< head ornament
    void addZhuangBanErHuan(bool effect);      ///< earrings
    void addZhuangBanXiangLian(bool effect);   ///< necklace
    void addZhuangBanShangYi(bool effect);     ///< top
    void addZhuangBanLianYiQun(bool effect);   ///< dress
    void addZhuangBanXiaYi(bool effect);       ///< bottom
    void addZhuangBanWaiTao(bool effect);      ///< coat
    void addZhuangBanShouChi(bool effect);     ///< what she holds
    void addZhuangBanXieZi(bool effect);       ///< shoes
    void addZhuangBanYunDongXie(bool effect);  ///< sports shoes
    void addZhuangBanGaoGenXie(bool effect);   ///< high heels
    void addZhuangBanLiangXie(bool effect);    ///< sandals
    void addZhuangBanXueZi(bool effect);       ///< boots
    void addZhuangBanWaZi(bool effect);        ///< socks
    void addZhuangBanXieBeiBao(bool effect);   ///< cross-body bag
    void addZhuangBanShouBao(bool effect);     ///< handbag
    void addZhuangBanPiBao(bool effect);       ///< leather bag
    void addZhuangBanMoJing(bool effect);      ///< sunglasses
    void addZhuangBanShouZhuo(bool effect);    ///< bracelet
};

}  // namespace game
