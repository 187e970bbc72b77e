// The seven pieces with which the home is furnished.

#include "game/areas/street/doll/Piece.h"
#include "game/areas/street/doll/SaveFaceView.h"

namespace game {

namespace {

using Data = DataManager;

constexpr Piece kWall{&Data::getQiang, "qiang", "sp_jia_zhuangshi/zhuangshi/sp_qiang{}.png", Burst::Full};
// The two places in the file name take the item's number and then its colour's position: wardrobe
// 2 in its third colour is sp_guizi2_3.png. The sofa, bedside table and shelf work the same way.
constexpr Piece kWardrobe{
    &Data::getGuiZi,     "guizi", "sp_jia_zhuangshi/zhuangshi1/sp_guizi{}_{}.png", Burst::Full, "icon_zhuangxiu_guizi",
    &Data::getGuiZiYanSe};
constexpr Piece kRug{&Data::getDiTan, "ditan", "sp_jia_zhuangshi/zhuangshi/sp_ditang{}.png", Burst::Full};
constexpr Piece kSofa{
    &Data::getShaFa,     "shafa", "sp_jia_zhuangshi/zhuangshi1/sp_shafa{}_{}.png", Burst::Full, "icon_zhuangxiu_shafa",
    &Data::getShaFaYanSe};
constexpr Piece kLamp{&Data::getDeng, "deng", "sp_jia_zhuangshi/zhuangshi/sp_qiangdeng{}.png"};
constexpr Piece kBedsideTable{&Data::getChuangTouGui,
                              "chuangtougui",
                              "sp_jia_zhuangshi/zhuangshi1/sp_shuzhuangtai{}_{}.png",
                              Burst::Short,
                              "icon_zhuangxiu_chuangtougui",
                              &Data::getChuangTouGuiYanSe};
constexpr Piece kShelf{
    &Data::getJiaZi,     "jiazi", "sp_jia_zhuangshi/zhuangshi1/sp_yijia{}_{}.png", Burst::Full, "icon_zhuangxiu_jiazi",
    &Data::getJiaZiYanSe};

}  // namespace

void SaveFaceView::drawFurniture() {
    // The wall goes through `addQiang` for the rule kept there. The others can go straight to
    // `Piece::draw`, which hides the node of a piece whose number is below 1.
    addQiang(false);
    for (const Piece& piece : {kWardrobe, kRug, kSofa, kLamp, kBedsideTable, kShelf}) piece.draw(*getUINode(), false);
}

// Below 1 the draw is skipped, because it would hide the node; the wall then stays as it was.
void SaveFaceView::addQiang(bool effect) {
    // A room always has a wall.
    if (kWall.isOn()) kWall.draw(*getUINode(), effect);
}

// Each of these redraws one piece from its present number and colour, so `DataManager` has to be
// changed before the call.
void SaveFaceView::addGuiZi(bool effect) { kWardrobe.draw(*getUINode(), effect); }
void SaveFaceView::addDiTan(bool effect) { kRug.draw(*getUINode(), effect); }
void SaveFaceView::addShaFa(bool effect) { kSofa.draw(*getUINode(), effect); }
void SaveFaceView::addDeng(bool effect) { kLamp.draw(*getUINode(), effect); }
void SaveFaceView::addChuangTouGui(bool effect) { kBedsideTable.draw(*getUINode(), effect); }
void SaveFaceView::addJiaZi(bool effect) { kShelf.draw(*getUINode(), effect); }

}  // namespace game
