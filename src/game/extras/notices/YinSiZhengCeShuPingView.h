#pragma once

#include "game/app/host/SDKManager.h"
#include "game/app/title/TitleButtons.h"

namespace game {

/// The button that opens the privacy policy, at the foot of an upright window.
class YinSiZhengCeShuPingView final : public LocalisedButtonView {
public:
    void onRun() override {
        loadFaces("yinsizhengce/yinsizhengce_shuping.csb", "yinsizhengce", ALIGN_BOTTOM_CENTER, {680, 1024});
    }

private:
    void onTap() override { SDKManager::getInstance().onYinSiZhengCe(); }
};

}  // namespace game
