#include "game/areas/home/renovation/ShowroomLists.h"

#include "game/areas/home/renovation/ShowroomPages.h"

namespace game {

namespace {

constexpr int kFurniturePages = 5;
constexpr int kDecorationPages = 4;
/// The shops are drawn in a frame 1 / 0.86 of the usual 1024 x 768, so that their lists show the pages at 0.86 of
/// their size.
constexpr Size kShopFrame{1190.70f, 893.02f};

template <class Page>
void fill(ListView& list, int pageCount) {
    ListView::Cells pages;
    for (int number = 1; number <= pageCount; ++number) {
        auto& page = make<Page>();
        page.setIconNum(number);
        page.setListView(&list);
        page.addIcon();
        pages.emplace_back(&page);
    }
    list.addIconView(std::move(pages), LIST_HORIZONTAL);
}

}  // namespace

void ZhuangXiuJiaJuView::onRun() {
    loadBackground("sp_csb/zhuangxiu_jiaju_bj.csb");
    loadUI("sp_csb/zhuangxiu_jiaju.csb", ALIGN_CENTER, SCALE_FIT, kShopFrame);
    addList();
}

void ZhuangXiuJiaJuView::addList() { fill<ZhuangXiuJiaJuIconView>(*this, kFurniturePages); }

void ZhuangXiuZhuangShiView::onRun() {
    loadBackground("sp_csb/zhuangxiu_zhuangshi_bj.csb");
    loadUI("sp_csb/zhuangxiu_zhuangshi.csb", ALIGN_CENTER, SCALE_FIT, kShopFrame);
    addList();
}

void ZhuangXiuZhuangShiView::addList() { fill<ZhuangXiuZhuangShiIconView>(*this, kDecorationPages); }

}  // namespace game
