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

int pickShop(std::span<const Offer> offers) { return chance().from(1, static_cast<int>(offers.size())); }

/// The offer of that shop; an empty one for a number that is no shop's.
Offer offerOf(std::span<const Offer> offers, int shop) {
    return shop >= 1 && shop <= std::ssize(offers) ? offers[static_cast<std::size_t>(shop - 1)] : Offer{};
}

std::vector<WUPIN_TYPE*> rowsOf(const Offer& offer) {
    std::vector<WUPIN_TYPE*> rows;
    for (WUPIN_TYPE& row : WuPinManager::getInstance()) {
        for (const auto& [category, item] : offer.goods) {
            if (row.name == category && (item == kEveryItem || item == row.id)) rows.push_back(&row);
        }
    }
    return rows;
}

/// Shows the event that has just begun, and calls back after each of its seconds.
void announce(std::function<void()> tick) {
    runningScene().run(repeat(after(1, std::move(tick)), kEventSeconds));
    XinXiLayer::events().changeInfo();
}

}  // namespace

Boutique ZhuangTaiManager::saleBoutique() const { return offerOf(kSales, getBanJiaDianPu()).boutique; }

Boutique ZhuangTaiManager::newStockBoutique() const { return offerOf(kNewStock, getShangXinDianPu()).boutique; }

void ZhuangTaiManager::initWuPinHuoYuan() {
    decodeShangXin(false);
    const auto wait = static_cast<float>(chance().from(kShortestWait, kLongestWait));
    const bool newStock = chance().from(0, 1) == 1;
    runningScene().run(
        sequence(after(wait, [this, newStock] { newStock ? addWuPinShangXin() : addWuPinBanJia(); }),
                 after(kEventSeconds, [this, newStock] { newStock ? removeWuPinShangXin() : removeWuPinBanJia(); }),
                 after(kRestSeconds, [this] { initWuPinHuoYuan(); })));
}

void ZhuangTaiManager::addWuPinBanJia() {
    if (XinShouManager::getInstance().isRunning()) return;
    setBanJiaShiJian(kEventSeconds);
    setBanJiaDianPu(pickShop(kSales));
    decodeBanJia(true);
    announce([this] { setBanJiaShiJian(std::max(0, getBanJiaShiJian() - 1)); });
}

void ZhuangTaiManager::removeWuPinBanJia() {
    setBanJiaShiJian(0);
    decodeBanJia(false);
    XinXiLayer::events().changeInfo();
    removeAllHuoYuan();
}

void ZhuangTaiManager::addWuPinShangXin() {
    if (XinShouManager::getInstance().isRunning()) return;
    setShangXinShiJian(kEventSeconds);
    setShangXinDianPu(pickShop(kNewStock));
    decodeShangXin(true);
    announce([this] { setShangXinShiJian(std::max(0, getShangXinShiJian() - 1)); });
}

void ZhuangTaiManager::removeWuPinShangXin() {
    setShangXinShiJian(0);
    decodeShangXin(false);
    XinXiLayer::events().changeInfo();
    removeAllHuoYuan();
}

void ZhuangTaiManager::decodeBanJia(bool on) {
    for (WUPIN_TYPE* row : rowsOf(offerOf(kSales, getBanJiaDianPu()))) row->banJia = on;
}

void ZhuangTaiManager::decodeShangXin(bool on) {
    for (WUPIN_TYPE* row : rowsOf(offerOf(kNewStock, getShangXinDianPu()))) {
        row->shangXin = on;
        row->shouWan = !on;
    }
}

void ZhuangTaiManager::removeAllHuoYuan() { refreshPriceTags(); }

}  // namespace game
