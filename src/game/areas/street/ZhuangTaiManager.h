#pragma once

#include "game/Basics.h"
#include "game/areas/street/Boutiques.h"

namespace game {

/// The shop events: every nine minutes or so, one boutique has a minute of half prices or of new stock.
class ZhuangTaiManager : public Singleton<ZhuangTaiManager> {
public:
    /// The seconds left of the sale; 0 while there is none.
    GAME_PROPERTY(int, BanJiaShiJian);
    /// The shop of the latest sale, from 1 to 8; 0 before the first.
    GAME_PROPERTY(int, BanJiaDianPu);
    /// The seconds left of the new stock; 0 while there is none.
    GAME_PROPERTY(int, ShangXinShiJian);
    /// The shop of the latest new stock, from 1 to 5; 0 before the first.
    GAME_PROPERTY(int, ShangXinDianPu);

    /// The boutique of the latest sale.
    Boutique saleBoutique() const;
    /// The boutique of the latest new stock.
    Boutique newStockBoutique() const;

    /// Plans the next event, which in turn plans the one after it.
    void initWuPinHuoYuan();
    /// Starts a sale in a shop picked by chance, unless the tutorial is under way.
    void addWuPinBanJia();
    /// Ends the sale.
    void removeWuPinBanJia();
    /// Brings new stock to a shop picked by chance, unless the tutorial is under way.
    void addWuPinShangXin();
    /// Ends the new stock, which is sold out until that shop's next.
    void removeWuPinShangXin();
    /// Marks the sale's goods in the catalogue, or unmarks them.
    void decodeBanJia(bool on);
    /// Marks the new stock's goods in the catalogue as new, or as sold out.
    void decodeShangXin(bool on);
    /// Brings the price tags of an open boutique up to date.
    void removeAllHuoYuan();
};

}  // namespace game
