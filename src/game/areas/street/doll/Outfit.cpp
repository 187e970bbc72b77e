// The thirty-three pieces of the girl's outfit.

#include "game/areas/street/doll/Piece.h"
#include "game/areas/street/doll/SaveFaceView.h"
#include "game/framework/effects/DragonBonesManager.h"

#include <algorithm>

namespace game {

namespace {

using Data = DataManager;

// Without a picture, `draw` only shows or hides the node, and the image is left to the layout. The
// luxury shoes, corsage, wristband and parasol are the same.
constexpr Piece kBat{&Data::getBangQiu, "bangqiu"};
constexpr Piece kWings{&Data::getChiBang, "chibang", "sp_zhuangban/sp11/sp_chibang{}.png", Burst::Full};
constexpr Piece kVeil{&Data::getTouSha, "tousha", "sp_zhuangban/sp1/sp_tousha{}.png", Burst::Full};
constexpr Piece kSpringShoes{&Data::getXie_chunguniang, "xie_chunguniang", "sp_zhuangban/sp5/sp_xiezi{}.png"};
constexpr Piece kLuxuryShoes{&Data::getXie_shechi, "xie_shechi"};
constexpr Piece kShoes{&Data::getXie_xie, "xie_xie", "sp_zhuangban/sp7/sp_xie{}.png"};
constexpr Piece kSportsShoes{&Data::getXie_yundong, "xie_yundong", "sp_zhuangban/sp3/sp_xie{}.png"};
constexpr Piece kCorsage{&Data::getXiongHua, "xionghua"};
constexpr Piece kBouquet{&Data::getPengHua, "penghua", "sp_zhuangban/sp1/sp_peghua{}.png"};
constexpr Piece kGlasses{&Data::getYanJing, "yanjing", "sp_zhuangban/sp2/sp_yanjing{}.png"};
constexpr Piece kWristband{&Data::getHuWan, "huwan"};
constexpr Piece kEarrings{&Data::getErHuan, "erhuan", "sp_zhuangban/sp10/sp_erhuan{}.png", Burst::Earrings};
constexpr Piece kNecklace{&Data::getXiangLian, "xianglian", "sp_zhuangban/sp10/sp_xianglian{}.png"};
constexpr Piece kParasol{&Data::getSan, "san"};
constexpr Piece kHairdo{&Data::gettouFa, "toufa", "sp_zhuangban/sp1/sp_toufa{}.png"};
constexpr Piece kGloves{&Data::getShouTao, "shoutao", "sp_zhuangban/sp1/sp_shoutao{}.png"};
constexpr Piece kBag{&Data::getBao, "bao", "sp_zhuangban/sp6/sp_bao{}.png"};
constexpr Piece kBridalOrnament{&Data::getTouShi_langman, "toushi_langman", "sp_zhuangban/sp1/sp_toushi{}.png"};
constexpr Piece kSpringOrnament{&Data::getTouShi_chunguniang, "toushi_chunguniang", "sp_zhuangban/sp5/sp_toushi{}.png"};
constexpr Piece kSummerHat{&Data::getMaoZi_liangshuang, "maozi_liangshuang", "sp_zhuangban/sp2/sp_maozi{}.png"};
constexpr Piece kCap{&Data::getMaoZi_yundong, "maozi_yundong", "sp_zhuangban/sp3/sp_maozi{}.png"};

// The dresses that move name a skeleton in place of a picture.
constexpr Piece kWeddingDress{&Data::getLianYiQun_langman, "lianyiqun_langman",     "anim_hunsha{}_{}", Burst::Full,
                              "icon_langman_yifu",         &Data::getLianYiQunYanSe};
// The dresses that come in colours share one colour code, and so do the bottoms and the tops among
// themselves. `Piece::file` looks the code up under the category and number of the piece being
// drawn, so the category has to be the one that this dress is listed under.
constexpr Piece kSpringDress{&Data::getLianYiQun_chunguniang, "lianyiqun_chunguniang", "anim_lianyi{}_{}", Burst::Full,
                             "icon_chunguniang_lianyiqun",    &Data::getLianYiQunYanSe};
constexpr Piece kBallGown{&Data::getLianYiQun_wuhui, "lianyiqun_wuhui",       "anim_lifu{}_{}", Burst::Full,
                          "icon_wuhui_lianyiqun",    &Data::getLianYiQunYanSe};
constexpr Piece kSummerDress{&Data::getLianYiQun_liangshuang,
                             "lianyiqun_liangshuang",
                             "sp_zhuangban/sp_zhuangban/sp2/sp_lianyi{}_{}.png",
                             Burst::Full,
                             "icon_liangshuang_lianyiqun",
                             &Data::getLianYiQunYanSe};
constexpr Piece kLuxuryDress{&Data::getLianYiQun_shechi, "lianyiqun_shechi", "sp_zhuangban/sp9/sp_yifu{}.png",
                             Burst::Full};

// The spring boutique has one top and one skirt, whose files are numbered by colour alone.
constexpr Piece kSpringBottom{
    &Data::getXiaYi_chunguniang, "xiayi_chunguniang", "sp_zhuangban/sp_zhuangban/sp5/sp_xiayi{}.png", Burst::Full,
    "icon_chunguniang_xiayi",    &Data::getXiaYiYanSe};
// With two places the item's number comes first: bottom 3 in its second colour is sp_xiayi3_2.png,
// where the spring skirt's single place would take only the 2.
constexpr Piece kSummerBottom{
    &Data::getXiaYi_liangshuang, "xiayi_liangshuang", "sp_zhuangban/sp_zhuangban/sp2/sp_xiayi{}_{}.png", Burst::Full,
    "icon_liangshuang_xiayi",    &Data::getXiaYiYanSe};
constexpr Piece kSportsBottom{
    &Data::getXiaYi_yundong, "xiayi_yundong",     "sp_zhuangban/sp_zhuangban/sp3/sp_xiayi{}_{}.png", Burst::Full,
    "icon_yundong_xiayi",    &Data::getXiaYiYanSe};
constexpr Piece kSpringTop{
    &Data::getShangYi_chunguniang, "shangyi_chunguniang", "sp_zhuangban/sp_zhuangban/sp5/sp_shangyi{}.png", Burst::Full,
    "icon_chunguniang_shangyi",    &Data::getShangYiYanSe};
constexpr Piece kSummerTop{&Data::getShangYi_liangshuang,
                           "shangyi_liangshuang",
                           "sp_zhuangban/sp_zhuangban/sp2/sp_shangyi{}_{}.png",
                           Burst::Full,
                           "icon_liangshuang_shangyi",
                           &Data::getShangYiYanSe};
constexpr Piece kSportsTop{
    &Data::getShangYi_yundong, "shangyi_yundong",     "sp_zhuangban/sp_zhuangban/sp3/sp_shangyi{}_{}.png", Burst::Full,
    "icon_yundong_shangyi",    &Data::getShangYiYanSe};

/// What can be worn on one half of her, and what she wears there otherwise.
struct Half {
    std::string_view everyday;
    // `drawHalf` reads their numbers to see whether this half has anything on. A new top or bottom
    // has to be listed here, or the everyday one could be shown along with it.
    const Piece* pieces[3];
};
constexpr Half kTops{"shangyi_moren", {&kSpringTop, &kSummerTop, &kSportsTop}};
constexpr Half kBottoms{"xiayi_moren", {&kSpringBottom, &kSummerBottom, &kSportsBottom}};

// The one ball gown that is a picture and not a skeleton.
constexpr int kStillGown = 2;

/// The same piece on another node, or with another picture.
constexpr Piece variant(Piece piece, std::string_view node, std::string_view picture = {}) {
    // The argument is a copy, so the constant keeps its values, and the item, burst, category and
    // colour carry over. Leaving out the picture blanks it, which keeps `draw` from setting an
    // image.
    piece.node = node;
    piece.picture = picture;
    return piece;
}

/// Draws a piece that has a second layer behind her, and tells whether it is on.
bool drawWithBack(Node& girl, const Piece& front, std::string_view back, std::string_view backPicture, bool effect) {
    // The back layer is drawn without sparkles so that they play once, on the front, and there
    // only if the piece is on.
    variant(front, back, backPicture).draw(girl, false);
    return front.draw(girl, effect && front.isOn());
}

void drawDress(Node& girl, const Piece& dress, bool effect) {
    // A dress that is off leaves the everyday clothes alone. `drawOutfit` draws all five dresses,
    // and one that is not worn must not undo what the worn one has hidden.
    if (!dress.draw(girl, effect)) return;
    for (const Half& half : {kTops, kBottoms}) girl.child(half.everyday).setVisible(false);
}

/// Draws a dress whose node holds what `build` makes of its file.
template <class Build>
void drawHeldDress(Node& girl, const Piece& dress, bool effect, Build build) {
    if (dress.isOn()) {
        Node& holder = girl.child(dress.node);
        // Another dress or colour replaces the old child; without this they would pile up in the
        // holder. For a dress that is off the child stays, since its node is hidden below.
        holder.removeAllChildren();
        holder.addChild(build(dress.file())).setPosition(holder.size().centre());
    }
    // The file has gone into the child, so the copy has no picture: otherwise `draw` would ask the
    // holder to show a skeleton's name as an image.
    drawDress(girl, variant(dress, dress.node), effect);
}

Node& moving(const std::string& name) { return DragonBonesManager::getInstance().getActionNodeFromDragonBones(name); }
Node& still(const std::string& file) { return make<Sprite>(file); }

void drawHalf(Node& girl, const Piece& piece, const Half& own, const Half& other, bool effect) {
    if (!piece.draw(girl, effect)) return;
    // Say the spring skirt is put on and no top is: the everyday bottom goes, and the everyday top
    // is shown, even if a dress had hidden it. With a summer top on as well, the everyday top
    // stays hidden. A piece that is off has returned above, so it cannot overrule the one worn on
    // the same half.
    girl.child(own.everyday).setVisible(false);
    girl.child(other.everyday).setVisible(std::ranges::none_of(other.pieces, &Piece::isOn));
}

void drawOrnament(Node& girl, const Piece& ornament, const Piece& rival, bool effect) {
    // The rival's node is hidden but its number stays. Should both numbers be set, `drawOutfit`
    // draws the spring ornament last, so that is the one seen.
    if (ornament.draw(girl, effect)) girl.child(rival.node).setVisible(false);
}

}  // namespace

void SaveFaceView::drawOutfit() {
    // Dresses come before bottoms, and those before tops: the last has the say over the everyday clothes.
    using View = SaveFaceView;
    // Pieces that are not worn are called too, because their nodes have to be hidden if they were
    // shown before.
    for (const auto piece : {&View::addBangQiu,
                             &View::addChiBang,
                             &View::addSan,
                             &View::addTouSha,
                             &View::addTouFa,
                             &View::addXie_chunguniang,
                             &View::addXie_shechi,
                             &View::addXie_xie,
                             &View::addXie_yundong,
                             &View::addXiongHua,
                             &View::addLianYiQun_langman,
                             &View::addLianYiQun_chunguniang,
                             &View::addLianYiQun_liangshuang,
                             &View::addLianYiQun_shechi,
                             &View::addLianYiQun_wuhui,
                             &View::addXiaYi_chunguniang,
                             &View::addXiaYi_liangshuang,
                             &View::addXiaYi_yundong,
                             &View::addShangYi_liangshuang,
                             &View::addShangYi_chunguniang,
                             &View::addShangYi_yundong,
                             &View::addShouTao,
                             &View::addPengHua,
                             &View::addBao,
                             &View::addTouShi_langman,
                             &View::addTouShi_chunguniang,
                             &View::addYanJing,
                             &View::addMaoZi_liangshuang,
                             &View::addMaoZi_yundong,
                             &View::addHuWan,
                             &View::addQiu,
                             &View::addErHuan,
                             &View::addXiangLian}) {
        (this->*piece)(false);
    }
}

void SaveFaceView::addBangQiu(bool effect) { kBat.draw(ui("girl"), effect); }
void SaveFaceView::addChiBang(bool effect) { kWings.draw(ui("girl"), effect); }
void SaveFaceView::addTouSha(bool effect) { kVeil.draw(ui("girl"), effect); }
void SaveFaceView::addXie_chunguniang(bool effect) { kSpringShoes.draw(ui("girl"), effect); }
void SaveFaceView::addXie_shechi(bool effect) { kLuxuryShoes.draw(ui("girl"), effect); }
void SaveFaceView::addXie_xie(bool effect) { kShoes.draw(ui("girl"), effect); }
void SaveFaceView::addXie_yundong(bool effect) { kSportsShoes.draw(ui("girl"), effect); }
void SaveFaceView::addXiongHua(bool effect) { kCorsage.draw(ui("girl"), effect); }
void SaveFaceView::addPengHua(bool effect) { kBouquet.draw(ui("girl"), effect); }
void SaveFaceView::addYanJing(bool effect) { kGlasses.draw(ui("girl"), effect); }
void SaveFaceView::addHuWan(bool effect) { kWristband.draw(ui("girl"), effect); }
void SaveFaceView::addXiangLian(bool effect) { kNecklace.draw(ui("girl"), effect); }

// The half that the piece covers is named first, then the other. Swapped, a skirt would hide the
// everyday top.
void SaveFaceView::addXiaYi_chunguniang(bool effect) { drawHalf(ui("girl"), kSpringBottom, kBottoms, kTops, effect); }
void SaveFaceView::addXiaYi_liangshuang(bool effect) { drawHalf(ui("girl"), kSummerBottom, kBottoms, kTops, effect); }
void SaveFaceView::addXiaYi_yundong(bool effect) { drawHalf(ui("girl"), kSportsBottom, kBottoms, kTops, effect); }
void SaveFaceView::addShangYi_chunguniang(bool effect) { drawHalf(ui("girl"), kSpringTop, kTops, kBottoms, effect); }
void SaveFaceView::addShangYi_liangshuang(bool effect) { drawHalf(ui("girl"), kSummerTop, kTops, kBottoms, effect); }
void SaveFaceView::addShangYi_yundong(bool effect) { drawHalf(ui("girl"), kSportsTop, kTops, kBottoms, effect); }

void SaveFaceView::addLianYiQun_langman(bool effect) { drawHeldDress(ui("girl"), kWeddingDress, effect, moving); }
void SaveFaceView::addLianYiQun_chunguniang(bool effect) { drawHeldDress(ui("girl"), kSpringDress, effect, moving); }
void SaveFaceView::addLianYiQun_liangshuang(bool effect) { drawDress(ui("girl"), kSummerDress, effect); }

void SaveFaceView::addLianYiQun_shechi(bool effect) {
    // Only dress 2 has this layer, so it is set anew on each draw and goes away for any other
    // number.
    ui("girl/lianyiqun_shechi_hou").setVisible(kLuxuryDress.number() == kDressWithMantle);
    drawDress(ui("girl"), kLuxuryDress, effect);
}

void SaveFaceView::addLianYiQun_wuhui(bool effect) {
    // Gown 1 in its third colour is the skeleton anim_lifu1_3; gown 2 in its third colour is the
    // picture sp_lifu2_3.png. Number 0 goes the first way as well, where nothing is built and the
    // node is hidden.
    if (kBallGown.number() != kStillGown) return drawHeldDress(ui("girl"), kBallGown, effect, moving);
    drawHeldDress(ui("girl"), variant(kBallGown, kBallGown.node, "sp_zhuangban/sp_zhuangban/sp6/sp_lifu{}_{}.png"),
                  effect, still);
}

void SaveFaceView::addSan(bool effect) { drawWithBack(ui("girl"), kParasol, "san_hou", {}, effect); }

void SaveFaceView::addShouTao(bool effect) {
    drawWithBack(ui("girl"), kGloves, "shoutao_hou", "sp_zhuangban/sp1/sp_shoutaohou{}.png", effect);
}

void SaveFaceView::addMaoZi_liangshuang(bool effect) {
    // Both layers get the same file: hat 2 puts sp_maozi2.png on the front node and on the back
    // one.
    drawWithBack(ui("girl"), kSummerHat, "maozi_hou_liangshuang", kSummerHat.picture, effect);
}

void SaveFaceView::addTouFa(bool effect) {
    const bool styled = drawWithBack(ui("girl"), kHairdo, "toufa_hou", "sp_zhuangban/sp1/sp_toufahou{}.png", effect);
    // Her everyday hair, front and back, gives way to a hairdo and comes back when there is none.
    for (const std::string_view everyday : {"girl/toufa_init", "girl/toufa_hou_init"}) ui(everyday).setVisible(!styled);
}

void SaveFaceView::addTouShi_langman(bool effect) {
    drawOrnament(ui("girl"), kBridalOrnament, kSpringOrnament, effect);
}
void SaveFaceView::addTouShi_chunguniang(bool effect) {
    drawOrnament(ui("girl"), kSpringOrnament, kBridalOrnament, effect);
}

void SaveFaceView::addMaoZi_yundong(bool effect) {
    // Cap 1 has a place of its own and the others share the second. The place is set before
    // `draw`, so that the sparkles get a node that is already there.
    if (kCap.isOn())
        ui("girl").child(kCap.node).setPosition(kCap.number() == 1 ? Vec2{66.7f, 591.5f} : Vec2{84.4f, 593});
    kCap.draw(ui("girl"), effect);
}

void SaveFaceView::addBao(bool effect) {
    const Piece clutch = variant(kBag, "shoubao");
    // Two nodes take turns. Bag 1 hides "bao" and shows "shoubao" as the layout has it; bag 3
    // hides "shoubao" and shows sp_bao3.png on "bao"; for 0 both end up hidden.
    const bool isClutch = kBag.number() == kClutchBag;
    ui("girl").child(isClutch ? kBag.node : clutch.node).setVisible(false);
    (isClutch ? clutch : kBag).draw(ui("girl"), effect);
}

void SaveFaceView::addErHuan(bool effect) {
    // The picture is made for the close-up. The sparkles go by the node's size, so that is reduced, not its scale.
    Node& earrings = ui("girl").child(kEarrings.node);
    // The size has to be read before `draw` sets the picture. `draw` is given false because the
    // burst must wait until this size is back.
    const Size worn = earrings.size();
    kEarrings.draw(ui("girl"), false);
    earrings.setSize(worn);
    if (effect) playBurst(earrings, kEarrings.burst);
}

// Each ball has its own node, in place of one node whose picture changes, so there is no `Piece`
// for it.
void SaveFaceView::addQiu(bool effect) { showBall(ui("girl"), DataManager::getInstance().getQiu(), effect); }

}  // namespace game
