#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's counters of coins and stars.
class ZhuJinBiView final : public BaseView {
public:
    /// Shows both balances anew.
    void changeInfo() {}
};

}  // namespace game
