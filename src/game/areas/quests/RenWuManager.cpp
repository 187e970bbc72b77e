/*
 * Hands out outfit tasks on a timer and compares styles with what the girl wears. Every 20 s the
 * callback asks for a draw, opens the task if there is one, and starts the timer anew. The id of
 * the open task steers this: 0 lets the next draw through, and any other value holds it back.
 */
#include "game/areas/quests/RenWuManager.h"

#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/OutfitSlots.h"
#include "game/data/economy/DengJiManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr float kSecondsBetweenTasks = 20;

/// The tasks from the easiest to the hardest: ten for everyone, five more from level 2, and the rest from level 4.
constexpr int kTasksByDifficulty[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 15, 3, 4, 5, 13, 14, 16, 17, 18, 19, 20};

// The result is how many entries of kTasksByDifficulty may be drawn, counted from its front. Level
// 3 gives 15, which ends at task 14 and leaves out the tasks with five styles.
int tasksOpenAt(int level) { return level >= 4 ? 20 : level >= 2 ? 15 : 10; }

}  // namespace

void RenWuManager::initRenWu() {
    records_ = {
        {1, "100", {5, 8, 3}},
        {2, "101", {2, 4, 20}},
        {3, "102", {2, 13, 3, 19}},
        {4, "103", {7, 14, 9, 5}},
        {5, "104", {12, 7, 16, 18}},
        {6, "105", {8, 13, 15}},
        {7, "106", {1, 16, 15}},
        {8, "107", {12, 18, 19}},
        {9, "108", {8, 5, 20}},
        {10, "109", {14, 5, 18}},
        {11, "110", {4, 2, 3}},
        {12, "111", {8, 6}},
        {13, "112", {14, 9, 18, 20}},
        {14, "113", {6, 16, 15, 19}},
        {15, "114", {7, 6, 10}},
        {16, "115", {7, 9, 10, 11, 17}},
        {17, "116", {1, 7, 10, 12, 17}},
        {18, "117", {11, 2, 20, 14, 15}},
        {19, "118", {9, 11, 12, 17, 19}},
        {20, "119", {1, 16, 9, 17, 20}},
        {kTutorialTask, "100", {1, 14}},
    };
}

int RenWuManager::getRenWuXingXing() {
    // Indexed by the number of styles: three pay 3 stars, four pay 5, and the empty record for no
    // task pays 0. A task with more than five styles would need a longer table.
    constexpr int kStarsByStyleCount[] = {0, 0, 2, 3, 5, 6};
    return kStarsByStyleCount[getRenWu().shuXing.size()];
}

std::vector<WUPIN_TYPE> RenWuManager::getZhuangBanShuXing() const {
    std::vector<WUPIN_TYPE> worn;
    for (const OutfitSlot& slot : kOutfitSlots) {
        // A slot at 0 is empty and has no row to look up.
        if (slot.worn() > 0) worn.push_back(WuPinManager::getInstance().getWuPin(slot.category, slot.worn()));
    }
    return worn;
}

bool RenWuManager::wearsStyle(int style) const {
    return std::ranges::any_of(getZhuangBanShuXing(),
                               [style](const WUPIN_TYPE& item) { return std::ranges::count(item.shuXing, style) > 0; });
}

void RenWuManager::addRenWuChuFaQi() {
    if (XinShouManager::getInstance().getXinShouIndex() <= kStepOpenTask && getRenWuId() == 0) openTask(kTutorialTask);
    runningScene().run(after(kSecondsBetweenTasks, [this] {
        if (const int drawn = getRenWuChuFaQiID()) {
            // Remembered before the task opens, so that the next draw cannot repeat it. The
            // tutorial's task is not recorded here.
            setRenWuId_old(drawn);
            openTask(drawn);
        }
        addRenWuChuFaQi();
    }));
}

int RenWuManager::getRenWuChuFaQiID() const {
    if (getRenWuId() != 0) return 0;
    const int choices = tasksOpenAt(DengJiManager::getInstance().getLevel());
    // Draws again on a repeat. This ends because at least ten different tasks are open and just
    // one id is refused.
    while (true) {
        const int drawn = kTasksByDifficulty[chance().below(choices)];
        if (drawn != getRenWuId_old()) return drawn;
    }
}

void RenWuManager::openTask(int id) {
    setRenWuId(id);
    XinXiLayer::tasks().changeInfo();
}

}  // namespace game
