/*
 * Runs sales and new stock in the shops as a repeating round of timers: a wait, one event of
 * either kind, and a rest. A Kind bundles what differs between the two, so that begin and end
 * serve both. The shop's number links the steps: begin stores it, and marking or unmarking the
 * rows looks the offer up by it, so it has to stay the same until the event ends.
 */
#include "game/areas/street/ZhuangTaiManager.h"

#include "game/app/hud/ZhuZhuangTaiView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/guide/XinShouManager.h"

#include <span>

namespace game {

namespace {

constexpr int kShortestWait = 180;
constexpr int kLongestWait = 209;
constexpr int kEventSeconds = 60;
constexpr float kRestSeconds = 300;
constexpr int kEveryItem = 0;

struct Goods {
    std::string_view category;
    int item = kEveryItem;
};

/// What an event offers in one shop.
struct Offer {
    Boutique boutique = Boutique::None;
    Goods goods[2];
};

constexpr Offer kSales[] = {
    {Boutique::Wings, {{"icon_chibang_chibang", 3}}},
    {Boutique::Spring, {{"icon_chunguniang_lianyiqun", 1}, {"icon_chunguniang_xiezi", 2}}},
    {Boutique::Romantic, {{"icon_langman_yifu", 2}, {"icon_langman_penhua", 2}}},
    {Boutique::Summer, {{"icon_liangshuang_shangyi", 2}, {"icon_liangshuang_lianyiqun", 3}}},
    {Boutique::Luxury, {{"icon_shechipin_lianyiqun", 1}}},
    {Boutique::BallGowns, {{"icon_wuhui_lianyiqun", 3}, {"icon_wuhui_bao", 2}}},
    {Boutique::Shoes, {{"icon_xie_xie", 6}, {"icon_xie_xie", 2}}},
    {Boutique::Sports, {{"icon_yundong_xiayi", 3}, {"icon_yundong_qiu", 2}}},
};

constexpr Offer kNewStock[] = {
    {Boutique::Spring, {{"icon_chunguniang_shangyi", kEveryItem}}},
    {Boutique::Romantic, {{"icon_langman_tousha", 2}}},
    {Boutique::Summer, {{"icon_liangshuang_xiayi", 2}}},
    {Boutique::Shoes, {{"icon_xie_xie", 4}}},
    {Boutique::Sports, {{"icon_yundong_banqiu", kEveryItem}, {"icon_yundong_huwan", kEveryItem}}},
};

// The number is a place in that list, not a plate: 1 is Wings among the sales but Spring among the
// new stock. Reordering a list changes what a stored number means.
int pickShop(std::span<const Offer> offers) { return chance().from(1, static_cast<int>(offers.size())); }

/// The offer of that shop; an empty one for a number that is no shop's.
Offer offerOf(std::span<const Offer> offers, int shop) {
    return shop >= 1 && shop <= std::ssize(offers) ? offers[static_cast<std::size_t>(shop - 1)] : Offer{};
}

std::vector<WUPIN_TYPE*> rowsOf(const Offer& offer) {
    // These point at WuPinManager's own rows, so that flags set through them stay set. A row that
    // matches both goods is listed twice, which does no harm when a flag is set.
    std::vector<WUPIN_TYPE*> rows;
    for (WUPIN_TYPE& row : WuPinManager::getInstance()) {
        for (const auto& [category, item] : offer.goods) {
            if (row.name == category && (item == kEveryItem || item == row.id)) rows.push_back(&row);
        }
    }
    return rows;
}

/// A kind of event: what it offers, and the properties that keep its seconds and its shop.
struct Kind {
    std::span<const Offer> offers;
    int (ZhuangTaiManager::*seconds)() const;
    void (ZhuangTaiManager::*setSeconds)(int);
    void (ZhuangTaiManager::*setShop)(int);
    void (ZhuangTaiManager::*mark)(bool);
};

// The countdown in begin keeps a reference to its Kind, so these have to outlive it.
constexpr Kind kSale{kSales, &ZhuangTaiManager::getBanJiaShiJian, &ZhuangTaiManager::setBanJiaShiJian,
                     &ZhuangTaiManager::setBanJiaDianPu, &ZhuangTaiManager::decodeBanJia};
constexpr Kind kFresh{kNewStock, &ZhuangTaiManager::getShangXinShiJian, &ZhuangTaiManager::setShangXinShiJian,
                      &ZhuangTaiManager::setShangXinDianPu, &ZhuangTaiManager::decodeShangXin};

/// Opens an event of that kind in a shop picked by chance, shows it, and counts its seconds down.
void begin(ZhuangTaiManager& events, const Kind& kind) {
    // During the tutorial the event is skipped, but its time still passes, and end() then runs all
    // the same.
    if (XinShouManager::getInstance().isRunning()) return;
    (events.*kind.setSeconds)(kEventSeconds);
    (events.*kind.setShop)(pickShop(kind.offers));
    (events.*kind.mark)(true);
    // Sixty ticks take the seconds from 60 to 0. The floor of 0 matters if end() has already
    // cleared them when the last tick comes.
    runningScene().run(
        repeat(after(1, [&events, &kind] { (events.*kind.setSeconds)(std::max(0, (events.*kind.seconds)() - 1)); }),
               kEventSeconds));
    XinXiLayer::events().changeInfo();
}

/// Closes the event of that kind and takes it off the HUD and the price tags.
void end(ZhuangTaiManager& events, const Kind& kind) {
    (events.*kind.setSeconds)(0);
    (events.*kind.mark)(false);
    XinXiLayer::events().changeInfo();
    // Comes after the rows are unmarked, so that the price tags are written without the event.
    events.removeAllHuoYuan();
}

}  // namespace

Boutique ZhuangTaiManager::saleBoutique() const { return offerOf(kSales, getBanJiaDianPu()).boutique; }

Boutique ZhuangTaiManager::newStockBoutique() const { return offerOf(kNewStock, getShangXinDianPu()).boutique; }

// A round takes a wait of 180 to 209 seconds, 60 for the event and 300 of rest, so 540 to 569 in
// all, and then starts the next one itself.
void ZhuangTaiManager::initWuPinHuoYuan() {
    decodeShangXin(false);
    const auto wait = static_cast<float>(chance().from(kShortestWait, kLongestWait));
    // Drawn once and copied into both callbacks, so that the kind removed is the kind that was
    // added.
    const bool newStock = chance().from(0, 1) == 1;
    runningScene().run(
        sequence(after(wait, [this, newStock] { newStock ? addWuPinShangXin() : addWuPinBanJia(); }),
                 after(kEventSeconds, [this, newStock] { newStock ? removeWuPinShangXin() : removeWuPinBanJia(); }),
                 after(kRestSeconds, [this] { initWuPinHuoYuan(); })));
}

void ZhuangTaiManager::addWuPinBanJia() { begin(*this, kSale); }

void ZhuangTaiManager::removeWuPinBanJia() { end(*this, kSale); }

void ZhuangTaiManager::addWuPinShangXin() { begin(*this, kFresh); }

void ZhuangTaiManager::removeWuPinShangXin() { end(*this, kFresh); }

// Reads the stored shop, so begin has to set the shop before it marks the rows.
void ZhuangTaiManager::decodeBanJia(bool on) {
    for (WUPIN_TYPE* row : rowsOf(offerOf(kSales, getBanJiaDianPu()))) row->banJia = on;
}

void ZhuangTaiManager::decodeShangXin(bool on) {
    for (WUPIN_TYPE* row : rowsOf(offerOf(kNewStock, getShangXinDianPu()))) {
        row->shangXin = on;
        // The two flags are opposites: shouWan is set on these rows whenever their new stock is
        // not on.
        row->shouWan = !on;
    }
}

void ZhuangTaiManager::removeAllHuoYuan() { refreshPriceTags(); }

}  // namespace game
