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
    /// The names of the five views.
    static constexpr std::string_view kViewNames[] = {"zhu_ui", "zhu_jinbi", "zhu_xinxi", "zhu_renwu", "zhu_zhuangtai"};

    /// Builds the views, hidden. Those on the left start clear of a notch.
    void addHud();
    /// Shows or hides the five views together. Anything else that the layer holds for a moment is left as it is.
    void setHudVisible(bool visible);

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
