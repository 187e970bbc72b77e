#include "game/areas/home/dressing/FilterViews.h"

#include "game/areas/home/dressing/JiaZhuangBanView.h"
#include "game/data/economy/Catalogue.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

namespace {

constexpr int kFiltersInAList = 20;
/// The filters are drawn in frames larger than the usual 1024 x 768, as their layouts are, so that they and their lists
/// show their tabs and badges smaller than they are drawn.
constexpr Size kTypesFrame{1066.67f, 800};
constexpr Size kStylesFrame{1280, 960};

std::string typePicture(int type) { return format("sp_jia_zhuangshi/jia_ui/daojutubiao/xuanzhekuang_{}.png", type); }

template <class Cell>
void fill(ListView& list, std::string (*picture)(int), LIST_DIRECTION direction) {
    ListView::Cells cells;
    for (int number = 1; number <= kFiltersInAList; ++number) {
        auto& cell = make<Cell>();
        cell.setIconNum(number);
        cell.setListView(&list);
        cell.setIsClickFlag(ListIconView::kGlowMark);
        cell.addFile(picture(number));
        cells.emplace_back(cell);
    }
    list.addIconView(std::move(cells), direction);
    list.playEndSlideStart();
}

/// Makes the cell the only marked one of both lists, and has the panel list its items.
void filterBy(ListIconView& cell, std::string_view otherList, int type, int style) {
    auto& panel = *cell.getListView()->parent()->as<JiaZhuangBanView>();
    for (const Ref<ListIconView>& other : panel.child<ListView>(otherList).cells()) other->onClickEffect(false);
    EffectManager::getInstance().playToFlatToInit(cell);
    panel.addGouMai(type, style);
}

}  // namespace

void JiaZhuangBanLeiXingView::onRun() {
    loadDialog("sp_csb/jia_zhuangban_leixing.csb", kTypesFrame);
    fill<JiaZhuangBanLeiXingIconView>(*this, typePicture, LIST_HORIZONTAL);
}

void JiaZhuangBanLeiXingIconView::onClick(Vec2) { filterBy(*this, "shuxing", getIconNum(), 0); }

void JiaZhuangBanShuXingView::onRun() {
    loadDialog("sp_csb/jia_zhuangban_shuxing.csb", kStylesFrame);
    fill<JiaZhuangBanShuXingIconView>(*this, stylePicture, LIST_VERTICAL);
}

void JiaZhuangBanShuXingIconView::onClick(Vec2) { filterBy(*this, "leixing", 0, getIconNum()); }

}  // namespace game
