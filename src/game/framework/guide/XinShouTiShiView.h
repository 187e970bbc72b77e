#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The tutorial's hint: a ring round its target, and perhaps a speech bubble. Touches pass through it.
class XinShouTiShiView final : public BaseView {
public:
    void onRun() override;
    /// Pops bubble 1 to 5 open with that text, wholly inside the window; 0 shows none. Place the view first.
    void addTiShi(std::string_view key, int kind);
};

}  // namespace game
