#include "game/data/achievements/ChengJiuView.h"

#include "game/data/achievements/ChengJiuListIconView.h"
#include "game/data/achievements/ChengJiuManager.h"

namespace game {

namespace {
/// A row up to this one can be seen without scrolling.
constexpr int kRowsInView = 5;
/// The list is scrolled by one part in this many for each further row.
constexpr float kScrollSteps = 30;
}  // namespace

void ChengJiuView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/chengjiu.csb"), {{"bg", "sp_sy_ui_yingwen/sp_chengjiu/chengjiuban.png"}});
}

void ChengJiuView::onEnter() {
    HudListView::onEnter();
    addList();
}

void ChengJiuView::addList() {
    const ChengJiuManager& achievements = ChengJiuManager::getInstance();
    Cells rows;
    for (const CHENGJIU_TYPE& achievement : achievements) {
        auto& row = make<ChengJiuListIconView>();
        row.setIconNum(achievement.id);
        row.setListView(this);
        row.addIcon();
        rows.emplace_back(row);
    }
    addIconView(std::move(rows), LIST_VERTICAL);

    // The list opens at the first deed done, whatever the coins in hand.
    const auto earned = std::ranges::find_if(achievements, &CHENGJIU_TYPE::isDone);
    if (earned == achievements.end() || earned->id <= kRowsInView) return playEndSlideStart();
    playStartSlideNum(static_cast<float>(earned->id - kRowsInView) / kScrollSteps);
}

}  // namespace game
