#pragma once

#include "game/areas/street/doll/SaveFaceView.h"

namespace game {

/// The stage show that closes a task: cheers, a summary, and then the stars.
class PaiDuiView final : public SaveFaceView {
public:
    void onRun() override;
    /// Pays the reward, closes the task, brings the HUD back, and takes her outfit off.
    void addJieShu();

private:
    void cheer();
    void showSummary();
};

/// The card that sums up the show.
class PaiDuiZongJieView final : public BaseView {
public:
    void onRun() override;
    /// Writes the stars won, the styles asked for, and all the styles that she wears.
    void addShuXing();
};

/// The audience, which jumps up for a moment.
class PaiDuiJianYingView final : public BaseView {
public:
    void onRun() override;
    void addAction();
};

}  // namespace game
