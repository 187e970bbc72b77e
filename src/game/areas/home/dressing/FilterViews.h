#pragma once

// The two lists that choose what the dressing panel shows. Both are children of the panel.

#include "game/framework/lists/ListView.h"

namespace game {

/// The row of item types.
class JiaZhuangBanLeiXingView final : public ListView {
public:
    void onRun() override;
};

/// One type of item.
class JiaZhuangBanLeiXingIconView final : public ListIconView {
public:
    void onClick(Vec2 location) override;
};

/// The column of styles.
class JiaZhuangBanShuXingView final : public ListView {
public:
    void onRun() override;
};

/// One style.
class JiaZhuangBanShuXingIconView final : public ListIconView {
public:
    void onClick(Vec2 location) override;
};

}  // namespace game
