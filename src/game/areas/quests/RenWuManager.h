#pragma once

#include "game/data/economy/WuPinManager.h"

namespace game {

/// A task: an outfit to put together.
struct RENWU_TYPE {
    int id = 0;
    std::string name;          ///< the key of its description
    std::vector<int> shuXing;  ///< the styles that it asks for
};

/// The tasks, and which of them is open.
class RenWuManager : public Singleton<RenWuManager>, public Records<RENWU_TYPE> {
public:
    static constexpr int kTutorialTask = 21;

    RenWuManager() { initRenWu(); }

    /// The open task; 0 for none.
    GAME_PROPERTY(int, RenWuId);
    /// The task that was handed out last in this run.
    GAME_PROPERTY(int, RenWuId_old);

    /// The open task; an empty one when there is none.
    RENWU_TYPE getRenWu() { return copyOf(find(getRenWuId())); }
    /// The stars that the open task pays.
    int getRenWuXingXing();
    /// The catalogue's rows of all that the girl wears.
    std::vector<WUPIN_TYPE> getZhuangBanShuXing() const;
    /// Whether something that she wears has that style.
    bool wearsStyle(int style) const;

    /// Hands out the tutorial's task when it is due, and from now on a new task every 20 s while none is open.
    void addRenWuChuFaQi();
    /// Draws a task that suits her level and is not the one before; 0 while a task is open.
    int getRenWuChuFaQiID() const;
    /// Opens that task, or none with 0, and has the HUD follow. Nothing is stored.
    void openTask(int id);

private:
    void initRenWu();
};

}  // namespace game
