#pragma once

#include "game/areas/street/ShopStreetView.h"

namespace game {

/// The work district: two timed jobs and two cooking games, with one of each still to be built.
class GongZuoView final : public ShopStreetView {
public:
    void onRun() override;

    /// Shows the hot-dog stand, or its building site.
    void addReGou();
    /// Shows the hamburger restaurant, or its building site.
    void addHanBao();
    /// Stores that the site's stand is hers, and takes the site off offer. It belongs in the frame in which she pays.
    static void acquire(Node& site);
    /// Raises the stand that she has acquired, in a cloud of dust.
    void addJianZao(Node& site);

private:
    void onTap(const Touch& touch) override;
    bool drawsCurtain(int tag) const override;
    void enterShop(int tag) override;
    void showStand(int tag, std::string_view site, bool built);
};

}  // namespace game
