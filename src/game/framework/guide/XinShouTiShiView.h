#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The tutorial's hint: a ring round its target, and perhaps a speech bubble. Touches pass through it.
class XinShouTiShiView final : public BaseView {
public:
    void onRun() override;
    /// Pops bubble 1 to 5 open with that text, wholly inside the window; 0 shows none. Place the view first.
    void addTiShi(std::string_view key, int kind);
    /// Stands on the target, and keeps to it when it moves, as when a banner lifts the screen. The tapping hand comes
    /// along.
    void follow(const Node& target);

protected:
    void update(float seconds) override;

private:
    Weak<const Node> target_;
};

}  // namespace game
