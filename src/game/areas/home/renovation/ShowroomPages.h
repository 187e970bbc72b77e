#pragma once

#include "game/areas/home/renovation/Exhibit.h"
#include "game/areas/street/salons/PairCell.h"

namespace game {

/// One page of a renovation shop's list: two stands, one above the other.
class ShowroomPage : public PairCell {
public:
    /// Writes the prices and fills the swatches.
    void addJiaGe();
    /// Shows each item in its chosen colour.
    void addPng();
    /// Ticks what the player owns.
    void addGouMai();

    void onClick(Vec2 location) override;

protected:
    /// Builds the page, and hides a stand that lies beyond the last item.
    void build(std::string_view file, Size size);
    /// The item that belongs on that stand.
    virtual Exhibit exhibitOn(Node& stand) const = 0;
    virtual void showPicture(const Exhibit& exhibit) const { exhibit.showPicture(); }

private:
    std::vector<Exhibit> exhibits() const;
    void refresh();
};

/// A page of the furniture shop.
class ZhuangXiuJiaJuIconView final : public ShowroomPage {
public:
    /// Builds the page, which the shop's list shows at 0.86 of its size.
    void addIcon() { build("sp_csb/zhuangxiu_jiaju_icon.csb", {402, 659}); }
    /// The category of the item on that stand.
    std::string_view getWuPinName(Node& stand) const { return exhibitOn(stand).category; }
    /// Its number within the category.
    int getWuPinID(Node& stand) const { return exhibitOn(stand).id; }

private:
    Exhibit exhibitOn(Node& stand) const override;
};

/// A page of the decoration shop.
class ZhuangXiuZhuangShiIconView final : public ShowroomPage {
public:
    /// Builds the page, which the shop's list shows at 0.86 of its size.
    void addIcon() { build("sp_csb/zhuangxiu_zhuangshi_icon.csb", {391, 637}); }

private:
    Exhibit exhibitOn(Node& stand) const override;
    void showPicture(const Exhibit& exhibit) const override;
};

}  // namespace game
