#include "game/areas/home/dressing/HudSlide.h"

#include "engine/action/Actions.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/XinXiLayer.h"

namespace game {

namespace {

constexpr float kSeconds = 0.5f;
/// Where the views on the left stand once they have slid.
constexpr float kLeft = 60;
constexpr float kAway = 300;

Node& hud(std::string_view name) { return XinXiLayer::getInstance().child(name); }

}  // namespace

void slideHudAway() {
    hud("zhu_ui").run(easeBackIn(moveTo(kSeconds, {kLeft, -kAway})));
    hud("zhu_jinbi").run(easeBackIn(moveTo(kSeconds, {0, -kAway})));
    hud("zhu_renwu").run(easeBackIn(moveTo(kSeconds, {kLeft, kAway})));
    hud("zhu_zhuangtai").run(easeBackIn(moveTo(kSeconds, {0, kAway})));
}

void slideHudBack(std::function<void()> done) {
    // A banner lifts the whole HUD, but the views at the top must stay where they are.
    const float top = -MainLayer::getInstance().position().y;
    hud("zhu_ui").run(easeBackOut(moveTo(kSeconds, {kLeft, 0})));
    hud("zhu_jinbi").run(easeBackOut(moveTo(kSeconds, {0, 0})));
    hud("zhu_renwu").run(sequence(easeBackIn(moveTo(kSeconds, {kLeft, top})), call(std::move(done))));
    hud("zhu_zhuangtai").run(easeBackOut(moveTo(kSeconds, {0, top})));
}

}  // namespace game
