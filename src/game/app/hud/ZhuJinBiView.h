#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's counters of coins and stars.
class ZhuJinBiView final : public BaseView {
public:
    void onRun() override;

    /// Shows both balances anew.
    void changeInfo();
};

}  // namespace game
