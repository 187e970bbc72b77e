// The simpler figure "nv". Unlike the girl's pieces, most of hers have a picture for item 0 and are never hidden.

#include "game/areas/street/doll/Piece.h"
#include "game/areas/street/doll/SaveFaceView.h"

#include <algorithm>
#include <span>

namespace game {

namespace {

using Data = DataManager;
using View = SaveFaceView;

/// A piece that others can take off or put on.
struct Slot {
    Piece piece;
    // The setter has to store the same number that `piece` reads, because `redraw` goes by that
    // number.
    void (Data::*set)(int);
    void (View::*redraw)(bool);

    /// Has her wear that item, unless she already wears something (or nothing, for 0) here.
    void settle(View& view, int item) const {
        // Only on against off is compared: asked for item 1 while she wears 4, she keeps 4. The
        // number is stored before the redraw because the redraw reads it, and because a redraw may
        // settle other slots in turn; when such a call leads back here, it finds this slot done
        // and returns, so the chain ends.
        if (piece.isOn() == (item >= 1)) return;
        (Data::getInstance().*set)(item);
        (view.*redraw)(false);
    }
};

// These are plain pieces without a setter, since nothing below takes them off or puts them on for
// the sake of another.
constexpr Piece kEyes{&Data::getZhuangBanYanJing, "face/yanjing", "oiu_6/huazhuang/oiu_tongkong{}.png"};
constexpr Piece kOrnament{&Data::getZhuangBanTouShi, "nv/toushi", "oiu_1/zhuangban/oiu_toushi{}.png"};
constexpr Piece kEarrings{&Data::getZhuangBanErHuan, "nv/erhuan", "oiu_1/zhuangban/oiu_erhuan{}.png"};
constexpr Piece kNecklace{&Data::getZhuangBanXiangLian, "nv/xianglian", "oiu_1/zhuangban/oiu_xianglian{}.png"};
constexpr Piece kHeldThing{&Data::getZhuangBanShouChi, "nv/shouchi", "mnb_5/zhuangban/mnb_caiqiu{}.png"};
constexpr Piece kShoes{&Data::getZhuangBanXieZi, "nv/xiezi", "qaz_6/st/qaz_xiezi{}.png"};
constexpr Piece kSocks{&Data::getZhuangBanWaZi, "nv/wazi", "uio_5/uio_zhuangban/uio_wazi{}.png"};
constexpr Piece kSunglasses{&Data::getZhuangBanMoJing, "nv/mojing", "oiu_1/zhuangban/oiu_yanjing{}.png"};
constexpr Piece kBracelet{&Data::getZhuangBanShouZhuo, "nv/shouzhuo", "oiu_1/zhuangban/oiu_shoulian{}.png"};
// Reads the same number as `kHair` but fills another node with another picture.
constexpr Piece kCloseUpHair{&Data::getZhuangBanTouFa, "toufa", "oiu_6/huazhuang/oiu_toufa{}_1.png", Burst::Full};
constexpr Piece kHair{&Data::getZhuangBanTouFa, "nv/toufa", "qaz_6/st/qaz_toufa{}.png"};
constexpr Piece kCoat{&Data::getZhuangBanWaiTao, "nv/waitao", "oiu_1/zhuangban/oiu_waitao{}.png", Burst::Full};

constexpr Slot kTop{{&Data::getZhuangBanShangYi, "nv/shangyi", "oiu_1/zhuangban/oiu_shangyi{}.png", Burst::Full},
                    &Data::setZhuangBanShangYi,
                    &View::addZhuangBanShangYi};
constexpr Slot kDress{{&Data::getZhuangBanLianYiQun, "nv/lianyiqun", "oiu_1/zhuangban/oiu_lianyi{}.png", Burst::Full},
                      &Data::setZhuangBanLianYiQun,
                      &View::addZhuangBanLianYiQun};
constexpr Slot kBottom{{&Data::getZhuangBanXiaYi, "nv/xiayi", "oiu_1/zhuangban/oiu_xiayi{}.png", Burst::Full},
                       &Data::setZhuangBanXiaYi,
                       &View::addZhuangBanXiaYi};
constexpr Slot kSportsShoes{{&Data::getZhuangBanYunDongXie, "nv/yundongxie", "oiu_1/zhuangban/oiu_yundongxie{}.png"},
                            &Data::setZhuangBanYunDongXie,
                            &View::addZhuangBanYunDongXie};
constexpr Slot kHeels{{&Data::getZhuangBanGaoGenXie, "nv/gaogenxie", "oiu_1/zhuangban/oiu_gaogenxie{}.png"},
                      &Data::setZhuangBanGaoGenXie,
                      &View::addZhuangBanGaoGenXie};
constexpr Slot kSandals{{&Data::getZhuangBanLiangXie, "nv/liangxie", "oiu_1/zhuangban/oiu_liangxie{}.png"},
                        &Data::setZhuangBanLiangXie,
                        &View::addZhuangBanLiangXie};
constexpr Slot kBoots{{&Data::getZhuangBanXueZi, "nv/xuezi", "oiu_1/zhuangban/oiu_xuezi{}.png"},
                      &Data::setZhuangBanXueZi,
                      &View::addZhuangBanXueZi};
constexpr Slot kCrossBag{{&Data::getZhuangBanXieBeiBao, "nv/xiebeibao", "oiu_1/zhuangban/oiu_beibao{}.png"},
                         &Data::setZhuangBanXieBeiBao,
                         &View::addZhuangBanXieBeiBao};
constexpr Slot kHandbag{{&Data::getZhuangBanShiShangShouBao, "nv/shoubao", "oiu_1/zhuangban/oiu_shoudai{}.png"},
                        &Data::setZhuangBanShiShangShouBao,
                        &View::addZhuangBanShouBao};
constexpr Slot kLeatherBag{{&Data::getZhuangBanDaPaiPiBao, "nv/pibao", "oiu_1/zhuangban/oiu_pibao{}.png"},
                           &Data::setZhuangBanDaPaiPiBao,
                           &View::addZhuangBanPiBao};

// Putting on one member of a group takes off the rest. The lists hold the slots' addresses, by
// which `takeOffRivals` tells a slot from its rivals. `kShoes` and `kSocks` belong to neither
// group, so they can be worn with any footwear.
constexpr const Slot* kFootwear[] = {&kSportsShoes, &kHeels, &kSandals, &kBoots};
constexpr const Slot* kBags[] = {&kHandbag, &kCrossBag, &kLeatherBag};

void dress(View& view, const Piece& piece, bool effect) {
    auto& sprite = view.ui<Sprite>(piece.node);
    // The image is set whatever the number and the node's visibility is left alone, so a piece
    // drawn this way needs a file for 0 too if it can be taken off, such as oiu_toushi0.png.
    sprite.setImage(piece.file());
    if (effect) playBurst(sprite, piece.burst);
}

/// Draws the piece's layer behind ("hou") or in front ("qian"), which only some of its items have.
void drawLayer(View& view, const Piece& piece, std::string_view side, bool present) {
    auto& layer = view.ui<Sprite>(format("{}_{}", piece.node, side));
    layer.setVisible(present);
    // The side goes in front of the number: for top 4 and "hou", "oiu_shangyi{}.png" becomes
    // oiu_shangyihou4.png, shown on the node "nv/shangyi_hou". An item without the layer just has
    // that node hidden and needs no such file.
    std::string picture(piece.picture);
    if (present) layer.setImage(format(picture.insert(picture.find("{}"), side), piece.number()));
}

void drawLayer(View& view, const Piece& piece, std::string_view side, std::initializer_list<int> items) {
    drawLayer(view, piece, side, std::ranges::count(items, piece.number()) > 0);
}

/// While one half of an outfit is worn, the dress comes off and the other half goes on.
void completeHalf(View& view, const Slot& half, const Slot& other) {
    // Say top 3 is put on over dress 2: the dress is set to 0 and, as no bottom is on, bottom 1 is
    // added. The bottom's redraw comes back here with the halves swapped, finds the dress off and
    // the top on, and ends. A half that is off changes nothing, which lets a dress take off both
    // halves one after the other.
    if (!half.piece.isOn()) return;
    kDress.settle(view, 0);
    other.settle(view, 1);
}

void takeOffRivals(View& view, const Slot& slot, std::span<const Slot* const> kinds) {
    for (const Slot* rival : kinds) {
        // Boots put on over heels set the heels to 0 and redraw them. That redraw arrives here
        // with the heels off, so it does not take the boots off in return.
        if (rival != &slot && slot.piece.isOn()) rival->settle(view, 0);
    }
}

void drawAlone(View& view, const Slot& slot, std::span<const Slot* const> kinds, bool effect) {
    dress(view, slot.piece, effect);
    takeOffRivals(view, slot, kinds);
}

}  // namespace

void SaveFaceView::addHuaZhuangYanJing(bool effect) { dress(*this, kEyes, effect); }
void SaveFaceView::addZhuangBanTouShi(bool effect) { dress(*this, kOrnament, effect); }
void SaveFaceView::addZhuangBanErHuan(bool effect) { dress(*this, kEarrings, effect); }
void SaveFaceView::addZhuangBanXiangLian(bool effect) { dress(*this, kNecklace, effect); }
void SaveFaceView::addZhuangBanShouChi(bool effect) { dress(*this, kHeldThing, effect); }
void SaveFaceView::addZhuangBanXieZi(bool effect) { dress(*this, kShoes, effect); }
void SaveFaceView::addZhuangBanWaZi(bool effect) { dress(*this, kSocks, effect); }
void SaveFaceView::addZhuangBanMoJing(bool effect) { dress(*this, kSunglasses, effect); }
void SaveFaceView::addZhuangBanShouZhuo(bool effect) { dress(*this, kBracelet, effect); }
void SaveFaceView::addZhuangBanYunDongXie(bool effect) { drawAlone(*this, kSportsShoes, kFootwear, effect); }
void SaveFaceView::addZhuangBanGaoGenXie(bool effect) { drawAlone(*this, kHeels, kFootwear, effect); }
void SaveFaceView::addZhuangBanLiangXie(bool effect) { drawAlone(*this, kSandals, kFootwear, effect); }
void SaveFaceView::addZhuangBanXueZi(bool effect) { drawAlone(*this, kBoots, kFootwear, effect); }
void SaveFaceView::addZhuangBanPiBao(bool effect) { drawAlone(*this, kLeatherBag, kBags, effect); }

void SaveFaceView::addZhuangBanXieBeiBao(bool effect) {
    drawLayer(*this, kCrossBag.piece, "hou", kCrossBag.piece.isOn());
    drawAlone(*this, kCrossBag, kBags, effect);
}

void SaveFaceView::addZhuangBanShouBao(bool effect) {
    // `Piece::draw` hides the node when the number is 0, so the handbag, unlike the other bags,
    // needs no picture for item 0.
    kHandbag.piece.draw(*getUINode(), effect);
    takeOffRivals(*this, kHandbag, kBags);
}

void SaveFaceView::addHuaZhuangTouFa(bool effect) {
    drawLayer(*this, kCloseUpHair, "hou", true);
    dress(*this, kCloseUpHair, effect);
}

void SaveFaceView::addZhuangBanTouFa(bool effect) {
    drawLayer(*this, kHair, "hou", true);
    dress(*this, kHair, effect);
}

void SaveFaceView::addZhuangBanShangYi(bool effect) {
    // The two lists differ: top 7 has a layer behind but none in front, while 0 and 3 have
    // neither.
    drawLayer(*this, kTop.piece, "hou", {1, 2, 4, 5, 6, 7, 8});
    drawLayer(*this, kTop.piece, "qian", {1, 2, 4, 5, 6, 8});
    dress(*this, kTop.piece, effect);
    completeHalf(*this, kTop, kBottom);
}

void SaveFaceView::addZhuangBanXiaYi(bool effect) {
    drawLayer(*this, kBottom.piece, "hou", {5, 6});
    dress(*this, kBottom.piece, effect);
    completeHalf(*this, kBottom, kTop);
}

void SaveFaceView::addZhuangBanLianYiQun(bool effect) {
    constexpr const Slot* kClothes[] = {&kTop, &kBottom};
    drawLayer(*this, kDress.piece, "hou", {2, 3, 5, 6, 8});
    drawLayer(*this, kDress.piece, "qian", {2, 3, 4, 5, 6, 8});
    // A top or bottom taken off here is redrawn as item 0, which also hides its layers.
    drawAlone(*this, kDress, kClothes, effect);
}

void SaveFaceView::addZhuangBanWaiTao(bool effect) {
    constexpr int kOpenCoat = 2;
    // Coat 0 and the open coat leave the layers of top and dress in view; coat 3, say, covers
    // them. This is done by opacity because `drawLayer` sets the visibility whenever a top or
    // dress is drawn, and would uncover them again.
    const bool covers = kCoat.number() != 0 && kCoat.number() != kOpenCoat;
    for (const std::string_view layer : {"shangyi_hou", "shangyi_qian", "lianyiqun_hou", "lianyiqun_qian"}) {
        ui("nv").child(layer).setOpacity(covers ? 0 : 255);
    }
    drawLayer(*this, kCoat, "hou", {2, 4, 6});
    drawLayer(*this, kCoat, "qian", {1, 3, 4, 5, 6, 7, 8});
    dress(*this, kCoat, effect);
    // With a bottom on, this sees to it that a top is worn under the coat, item 1 if there was
    // none. Without a bottom it does nothing, so a dress stays on.
    completeHalf(*this, kBottom, kTop);
}

}  // namespace game
