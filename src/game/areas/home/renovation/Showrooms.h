#pragma once

#include "game/areas/home/renovation/Exhibit.h"
#include "game/framework/views/BaseView.h"

namespace game {

/// A shop that shows all its goods at once. Each stand is named by its category and tagged with its item's number.
class ShowroomView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Writes the prices and fills the swatches.
    void addJiaGe();
    /// Shows each item in its chosen colour, and ticks what the player owns.
    void addGouMai();

protected:
    void open(std::string_view background, std::string_view layout);

private:
    std::vector<Exhibit> exhibits() const;
};

/// The sofa shop.
class ZhuangXiuShaFaView final : public ShowroomView {
public:
    void onRun() override { open("sp_csb/zhuangxiu_shafa_bj.csb", "sp_csb/zhuangxiu_shafa.csb"); }
};

/// The wallpaper shop.
class ZhuangXiuQiangView final : public ShowroomView {
public:
    void onRun() override { open("sp_csb/zhuangxiu_qiang_bj.csb", "sp_csb/zhuangxiu_qiang.csb"); }
};

}  // namespace game
