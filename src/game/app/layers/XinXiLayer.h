#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

class ZhuJinBiView;
class ZhuRenWuView;
class ZhuUIView;
class ZhuXinXiView;
class ZhuZhuangTaiView;

/// Holds the five views of the HUD.
class XinXiLayer final : public GameLayer<XinXiLayer> {
public:
    /// Builds the views, hidden. Those on the left start clear of a notch.
    void addHud();

    /// The main bar.
    static ZhuUIView& bar();
    /// The counters of coins and stars.
    static ZhuJinBiView& counters();
    /// The player's card.
    static ZhuXinXiView& card();
    /// The task and case buttons.
    static ZhuRenWuView& tasks();
    /// The panels of the shop events and the timed job.
    static ZhuZhuangTaiView& events();
};

}  // namespace game
