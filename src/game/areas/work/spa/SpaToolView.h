#pragma once

#include "game/areas/work/spa/SpaTools.h"
#include "game/framework/trays/MoveToolView.h"

#include <bitset>

namespace game {

class SpaView;

/// The spa's tray, a child of `SpaView`: eight pages of tools, and a reward for having picked up every one.
class SpaToolView : public MoveToolView {
public:
    static SpaToolView& create() { return make<SpaToolView>(); }

    void onRun() override;
    bool onToolDropBegan(const Touch& touch) override;
    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;
    void decodePage() override;

protected:
    void onExit() override;

private:
    SpaView& salon() const;
    void startSpray(const spa::Spray& spray);
    void rewardOnce();
    void offerPeeling();

    /// The tool of the drop node.
    const spa::Tool* held_ = nullptr;
    std::bitset<spa::kToolCount> toolFlags_;
    bool rewarded_ = false;
};

}  // namespace game
