#include "game/data/favourites/ShouCangView.h"

#include "game/data/favourites/ShouCangIconView.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {
// The tutorial's steps round this list.
constexpr int kStepOpen = 10;
constexpr int kStepClose = 11;
constexpr int kStepAfter = 12;
}  // namespace

void ShouCangView::onRun() {
    addGrayLayer();
    Node& layout = loadDialog("sp_csb/shoucang.csb");
    addList();
    if (XinShouManager::getInstance().getXinShouIndex() != kStepOpen) return;
    layout.run(after(0.5f, [this] {
        XinShouManager::getInstance().setXinShouIndex(kStepClose);
        XinShouManager::getInstance().addStep(&ui("close"));
    }));
}

void ShouCangView::addList() {
    entries_.clear();
    std::ranges::copy_if(ShouCangManager::getInstance(), std::back_inserter(entries_), &SHOUCANG_TYPE::shouCang);
    Cells pairs;
    while (pairs.size() * ShouCangIconView::kSlots < entries_.size()) {
        auto& cell = make<ShouCangIconView>();
        pairs.emplace_back(cell);
        cell.setIconNum(static_cast<int>(pairs.size()));
        cell.setListView(this);
        cell.addIcon();
    }
    ui("empty").setVisible(entries_.empty());
    addIconView(std::move(pairs), LIST_HORIZONTAL);
    playEndSlideStart();
}

bool ShouCangView::onTouchBegan(const Touch& touch, Event& event) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.getXinShouIndex() >= kTutorialDone) return HudListView::onTouchBegan(touch, event);
    setClickNode(nullptr);
    if (tutorial.getXinShouIndex() == kStepClose && pressFirstOf(touch, {"close"})) tutorial.removeQuan();
    return true;
}

void ShouCangView::onClosed() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.getXinShouIndex() != kStepClose) return;
    tutorial.setXinShouIndex(kStepAfter);
    tutorial.addStep(nullptr);
}

}  // namespace game
