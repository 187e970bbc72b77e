/*
 * Keeps the achievements' progress and decides when a reward can be claimed. Game events raise a
 * row's count through `changeChengJiu` or `advance`, and a claim sets `lingQu`; a change to a row
 * saves the whole area and then notifies the information bar.
 */
#include "game/data/achievements/ChengJiuManager.h"

#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/economy/JinBiManager.h"

namespace game {

namespace {

struct Goal {
    int target;
    int reward;
};

// clang-format off
constexpr Goal kGoals[] = {
    {1, 100}, {1, 200}, {1, 300}, {1, 400}, {1, 500},                  //  1: reaching the levels 1 to 5
    {1, 600}, {1, 700}, {1, 800}, {1, 900}, {1, 1000},                 //  6: and 6 to 10
    {6, 100},                                                          // 11: money bags
    {5000, 500}, {10000, 1000}, {50000, 5000}, {100000, 10000},        // 12: coins saved up
    {1, 100}, {1, 100}, {1, 100}, {1, 100},                            // 16: clothes from four boutiques
    {1, 100}, {1, 100}, {1, 500},                                      // 20: a sofa, a rug or lamp, a luxury dress
    {10, 100},                                                         // 23: stars
    {10, 100}, {20, 200}, {30, 300}, {40, 400}, {50, 500}, {60, 600},  // 24: stage shows
    {10, 500}, {20, 800},                                              // 30: spa treatments
    {10, 500}, {20, 800},                                              // 32: visits to the make-up studio
};
// clang-format on

void saveAndTellBadge() {
    LocalManager::getInstance().writeLocal_ChengJiu();
    XinXiLayer::bar().addChengJiuAction();
}

}  // namespace

// The savings rows compare the coins held at this moment, not a count, so with a target of 10000 a
// reward on offer disappears again if spending brings the balance to 9999.
bool CHENGJIU_TYPE::isClaimable() const {
    const bool savings = id >= ChengJiuManager::kSavings.first && id <= ChengJiuManager::kSavings.last;
    return !lingQu && (savings ? JinBiManager::getInstance().getJinBiNum() : current) >= target;
}

void ChengJiuManager::initChengJiu() {
    for (const auto& [target, reward] : kGoals) {
        // The id is the goal's place in the table, counted from 1, and stored progress is keyed by
        // it. Add new goals at the end: one inserted earlier would shift the later ids onto other
        // goals' progress.
        const int id = static_cast<int>(size()) + 1;
        records_.push_back({.id = id, .target = target, .reward = reward, .info = format("chengjiu{}", id)});
    }
}

void ChengJiuManager::changeChengJiu(int id, int amount) {
    CHENGJIU_TYPE* row = find(id);
    // A row that has reached its target stands still, which also spares a save. The last step may
    // overshoot: 5 of 6 plus 3 gives 8.
    if (!row || row->current >= row->target) return;
    row->current = saturatedSum(row->current, amount);
    saveAndTellBadge();
}

// One event counts for all rows of a series, so the tenth completes a target of 10 and is also the
// tenth towards 20.
void ChengJiuManager::advance(Series series) {
    for (int id = series.first; id <= series.last; ++id) changeChengJiu(id, 1);
}

void ChengJiuManager::changeChengJiuLingQu(int id) {
    CHENGJIU_TYPE* row = find(id);
    if (!row) return;
    row->lingQu = true;
    saveAndTellBadge();
}

}  // namespace game
