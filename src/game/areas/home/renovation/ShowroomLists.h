#pragma once

#include "game/framework/lists/ListView.h"

namespace game {

/// The furniture shop: a sliding list of wardrobes, bedside tables and shelves.
class ZhuangXiuJiaJuView final : public ListView {
public:
    static ZhuangXiuJiaJuView& create() { return make<ZhuangXiuJiaJuView>(); }

    void onRun() override;
    /// Lines the pages up.
    void addList();
};

/// The decoration shop: a sliding list of rugs and wall lamps.
class ZhuangXiuZhuangShiView final : public ListView {
public:
    static ZhuangXiuZhuangShiView& create() { return make<ZhuangXiuZhuangShiView>(); }

    void onRun() override;
    /// Lines the pages up.
    void addList();
};

}  // namespace game
