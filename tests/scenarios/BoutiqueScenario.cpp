#include "engine/scene/Sprite.h"
#include "game/areas/street/Shops.h"
#include "game/areas/street/ZhuangTaiManager.h"
#include "game/data/DataManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "play/GameTest.h"

#include "game/app/flow/ScreenManager.h"

#include <set>

using namespace game;

namespace {

constexpr int kFortune = 900'000;

std::string rackItem(const WUPIN_TYPE& row) { return format("goumai/{}#{}", row.name, row.id); }

std::vector<WUPIN_TYPE> goodsOf(const Shop& shop) {
    std::vector<WUPIN_TYPE> rows;
    for (const WUPIN_TYPE& row : WuPinManager::getInstance())
        if (row.shop == shop.key) rows.push_back(row);
    return rows;
}

class BoutiqueScenario : public GameTest {
protected:
    void startOnStreet(Size window = {1024, 768}, int tutorialStep = kTutorialDone) {
        prepare({.size = window});
        play("set yinsi_agree true\nset xinshou 24\nset xuanze_juese 1\nstart");
        JinBiManager::getInstance().setJinBiNum(kFortune);
        ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE, false);
        play("wait 1");
        XinShouManager::getInstance().setXinShouIndex(tutorialStep);
    }

    void enter(int entrance) {
        play(format("reveal step#{}\ntap step#{}\nwait 3\nexpect shown juese", entrance, entrance));
    }
    void leave() { play("tap tuichu\nwait 3\nexpect not shown juese"); }

    /// Walks into each of the eight boutiques, and out again after the visit.
    void tour(const std::function<void(const Shop&)>& visit) {
        for (int entrance = 1; entrance <= std::ssize(kShops); ++entrance) {
            if (kShops[entrance - 1].plate == kJewelleryPlate) continue;
            enter(entrance);
            visit(kShops[entrance - 1]);
            leave();
        }
    }

    /// Scrolls the item to the model's right, and taps it.
    void pick(const std::string& item) {
        play(
            format("reveal {} {} 0\ntap pixel {}\nwait 0.6", item, static_cast<int>(0.9f * windowSize().height), item));
    }

    /// Taps the bare floor.
    void closePopup() { play("tap 400 10\nwait 0.6\nexpect not shown GouMaiView"); }

    /// The pictures that can be seen on the model.
    std::set<std::string> worn() {
        std::set<std::string> pictures;
        for (Node* piece : shown("juese/girl").children())
            if (piece->isVisible()) pictures.insert(piece->as<Sprite>()->image());
        return pictures;
    }

    /// Lets time pass until an event of that kind begins.
    void awaitEvent(int (ZhuangTaiManager::*secondsLeft)() const) {
        for (int seconds = 0; (ZhuangTaiManager::getInstance().*secondsLeft)() == 0; seconds += 5) {
            ASSERT_LT(seconds, 6000);
            play("wait 5");
        }
    }

    static WUPIN_TYPE firstWith(bool WUPIN_TYPE::*flag) {
        auto& catalogue = WuPinManager::getInstance();
        const auto row = std::ranges::find_if(catalogue, flag);
        return row == catalogue.end() ? WUPIN_TYPE{} : *row;
    }
};

TEST_F(BoutiqueScenario, EveryItemOfEveryBoutiqueIsTriedOnAndBoughtInEveryColour) {
    startOnStreet();
    int bought = 0;
    tour([&](const Shop& shop) {
        play(format("shot {}", shop.key));
        for (const WUPIN_TYPE& row : goodsOf(shop)) {
            SCOPED_TRACE(rackItem(row));
            play(format("expect text {}/price/* {}", rackItem(row), row.jiaGe));
            std::set<std::string> before = worn();
            pick(rackItem(row));
            for (int position = 1; position <= std::max<int>(1, std::ssize(row.yanSe)); ++position) {
                if (position > 1) play(format("tap GouMaiView/yanse/*#{}\nwait 0.2", position));
                EXPECT_NE(std::exchange(before, worn()), worn());
                if (!row.yanSe.empty()) {
                    EXPECT_TRUE(before.contains(shown(rackItem(row)).as<Sprite>()->image()));
                }
                play(
                    "expect opacity GouMaiView/goumai 255\ntap GouMaiView/goumai\nwait 0.2\nexpect opacity "
                    "GouMaiView/goumai 254");
                const int colour = row.yanSe.empty() ? 0 : row.yanSe[position - 1];
                bought += GouMaiManager::getInstance().getGouMai(row.name, row.id, colour).open;
            }
            closePopup();
        }
        play(format("shot {}-dressed", shop.key));
    });
    EXPECT_EQ(bought, 138);
    EXPECT_EQ(DataManager::getInstance().getChiBang(), 0) << "trying on is not wearing";
}

TEST_F(BoutiqueScenario, EveryItemComesClearOfModelAndHudAndItsPopupFitsBesideItAtEveryWindowShape) {
    for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{1366, 768}, Size{1680, 720}}) {
        startOnStreet(window);
        tour([&](const Shop& shop) {
            EXPECT_GE(shown("end").worldPosition().x, window.width);
            for (const WUPIN_TYPE& row : goodsOf(shop)) {
                SCOPED_TRACE(format("{} at {}", rackItem(row), static_cast<int>(window.width)));
                pick(rackItem(row));
                const Rect frame = shown("GouMaiView/kuang_6").worldBox();
                EXPECT_TRUE(Rect::of(window).contains(frame.origin()) &&
                            Rect::of(window).contains({frame.right(), frame.top()}));
                const float unit = window.height / kDesignSize.height;
                const Rect clear{410 * unit, 66 * unit, window.width - 410 * unit, 580 * unit};
                EXPECT_TRUE(clear.contains(shown(rackItem(row)).worldPosition()));
                EXPECT_TRUE(clear.contains(shown(rackItem(row) + "/price").worldPosition()));
                for (const std::string& part : {rackItem(row), rackItem(row) + "/price"})
                    EXPECT_FALSE(frame.intersects(shown(part).worldBox())) << "the popup covers " << part;
                if (row.id == 1) play(format("shot {}-{}", row.name, static_cast<int>(window.width)));
                closePopup();
            }
        });
    }
}

TEST_F(BoutiqueScenario, ATapOnADressesEmptyCornerFallsThroughToWhatLiesBelow) {
    startOnStreet();
    enter(1);
    Node& upper = shown("icon_langman_yifu#2");
    const Vec2 corner = upper.toWorld(upper.size().at({0.1f, 0.85f}));
    game().tap(corner);
    play("wait 0.6\nexpect not shown GouMaiView");

    Node& lower = shown("icon_langman_yifu#1");
    lower.setPosition(lower.toParent(corner));
    game().tap(corner);
    play("wait 0.6\nexpect image juese/lianyiqun sp_zhuangban/sp_zhuangban/sp1/sp_hunsha1_1.png");
}

TEST_F(BoutiqueScenario, ATopAfterADressBringsHerOwnSkirtBack) {
    startOnStreet();
    enter(2);
    for (const char* item :
         {"icon_liangshuang_xiayi#1", "icon_liangshuang_lianyiqun#1", "icon_liangshuang_shangyi#1"}) {
        pick(item);
        closePopup();
    }
    play("expect shown juese/shangyi\nexpect shown juese/xiayi_moren");
    for (const char* piece : {"lianyiqun", "xiayi", "shangyi_moren"}) play(format("expect not shown juese/{}", piece));
}

TEST_F(BoutiqueScenario, TheTutorialBuysTheFirstDressAndKeepsItAsAFavourite) {
    startOnStreet({1024, 768}, kStepPickShop);
    openBoutique(Boutique::Romantic);
    play(R"(wait 2
            tap icon_langman_yifu#2
            expect not shown GouMaiView
            shot tutorial-item
            tap icon_langman_yifu#1
            wait 1.5
            shot tutorial-buy
            tap GouMaiView/goumai
            wait 1.5
            expect stored xinshou 12
            tap GouMaiView/shoucang
            wait 1.5
            expect opacity GouMaiView/shoucang 254)");
    EXPECT_EQ(XinShouManager::getInstance().getXinShouIndex(), kStepLeaveShop);
}

TEST_F(BoutiqueScenario, ASaleHalvesAPriceForAMinute) {
    startOnStreet();
    ZhuangTaiManager::getInstance().initWuPinHuoYuan();
    awaitEvent(&ZhuangTaiManager::getBanJiaShiJian);
    const WUPIN_TYPE row = firstWith(&WUPIN_TYPE::banJia);
    const std::string item = rackItem(row);
    play(format("wait 1\ntap ZhuZhuangTaiView/banjia\nwait 3\nexpect shown {}/banjia", item));
    play(format("expect text {}/price/* {}", item, row.jiaGe / 2));
    pick(item);
    play("shot sale\ntap GouMaiView/goumai\nwait 60");
    EXPECT_EQ(JinBiManager::getInstance().getJinBiNum(), kFortune - row.jiaGe / 2);
    play(format("expect not shown {}/banjia\nexpect text {}/price/* {}", item, item, row.jiaGe));
}

TEST_F(BoutiqueScenario, NewStockSellsOutAfterAMinute) {
    startOnStreet();
    ZhuangTaiManager::getInstance().initWuPinHuoYuan();
    awaitEvent(&ZhuangTaiManager::getShangXinShiJian);
    const std::string item = rackItem(firstWith(&WUPIN_TYPE::shangXin));
    play(format("wait 1\ntap ZhuZhuangTaiView/shangxin\nwait 3\nexpect shown {}/shangxin", item));
    pick(item);
    play("expect shown GouMaiView/goumai\nshot new-stock");
    closePopup();
    play(format("wait 60\nexpect not shown {}/shangxin", item));
    play(format("expect image {}/shouwan sp_sy_ui_yingwen/sp_biaojia/Sold-out.png\nexpect shown {}/shouwan/words", item,
                item));
    pick(item);
    play("expect shown GouMaiView/shoucang\nexpect not shown GouMaiView/goumai\nshot sold-out");
}

TEST_F(BoutiqueScenario, WhateverAnEventOffersHasItsMarksOnTheRack) {
    startOnStreet();
    ZhuangTaiManager& events = ZhuangTaiManager::getInstance();
    for (int shop = 1; shop <= 8; ++shop) {
        events.setBanJiaDianPu(shop);
        events.decodeBanJia(true);
        events.setShangXinDianPu(shop);
        events.decodeShangXin(true);
    }
    tour([&](const Shop& shop) {
        for (const WUPIN_TYPE& row : goodsOf(shop)) {
            if (row.banJia) play(format("expect shown {}/banjia", rackItem(row)));
            if (!row.shangXin) continue;
            play(format("expect shown {}/shangxin", rackItem(row)));
            EXPECT_TRUE(shown(rackItem(row)).find("shouwan"));
        }
    });
}

}  // namespace
