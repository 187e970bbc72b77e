/*
 * Scripts walk a player from the street into the boutiques, where items are scrolled into place,
 * tried on, bought and kept as favourites. The fixture starts the game on the street with a full
 * purse, and its helpers wait out the animations, so a test can read the scene as soon as they
 * return. Expected values come from the catalogue and the managers, and are compared with the
 * nodes and pictures that are shown. The later tests cover the tutorial's steps and the timed sale
 * and new-stock events.
 */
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

// The selector of a row's item on the rack: the name icon_langman_yifu with id 1 gives
// goumai/icon_langman_yifu#1.
std::string rackItem(const WUPIN_TYPE& row) { return format("goumai/{}#{}", row.name, row.id); }

// Returns copies in the catalogue's order, so the rows stay as they were read while the visit goes
// on.
std::vector<WUPIN_TYPE> goodsOf(const Shop& shop) {
    std::vector<WUPIN_TYPE> rows;
    for (const WUPIN_TYPE& row : WuPinManager::getInstance())
        if (row.shop == shop.key) rows.push_back(row);
    return rows;
}

class BoutiqueScenario : public GameTest {
protected:
    // The order matters: the stored values are set before the start, the purse and the scene after
    // it. The tutorial's step comes last, once the street has had its second, so a test can begin
    // in the middle of the tutorial.
    void startOnStreet(Size window = {1024, 768}, int tutorialStep = kTutorialDone) {
        prepare({.size = window});
        play("set yinsi_agree true\nset xinshou 24\nset xuanze_juese 1\nstart");
        JinBiManager::getInstance().setJinBiNum(kFortune);
        ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE, false);
        play("wait 1");
        XinShouManager::getInstance().setXinShouIndex(tutorialStep);
    }

    // Entrances count from 1, so entrance 2 leads to kShops[1]. The wait covers the walk in, and
    // the model being shown proves the arrival.
    void enter(int entrance) {
        play(format("reveal step#{}\ntap step#{}\nwait 3\nexpect shown juese", entrance, entrance));
    }
    void leave() { play("tap tuichu\nwait 3\nexpect not shown juese"); }

    /// Walks into each of the eight boutiques, and out again after the visit.
    void tour(const std::function<void(const Shop&)>& visit) {
        for (int entrance = 1; entrance <= std::ssize(kShops); ++entrance) {
            // The jewellery shop is skipped, but its entrance still counts, so the shops after it
            // keep their own numbers.
            if (kShops[entrance - 1].plate == kJewelleryPlate) continue;
            enter(entrance);
            visit(kShops[entrance - 1]);
            leave();
        }
    }

    /// Scrolls the item to the model's right, and taps it.
    void pick(const std::string& item) {
        // The place is measured by the window's height, not its width: in a window 768 high the
        // item is scrolled to x 691.
        play(
            format("reveal {} {} 0\ntap pixel {}\nwait 0.6", item, static_cast<int>(0.9f * windowSize().height), item));
    }

    /// Taps the bare floor.
    void closePopup() { play("tap 400 10\nwait 0.6\nexpect not shown GouMaiView"); }

    /// The pictures that can be seen on the model.
    std::set<std::string> worn() {
        std::set<std::string> pictures;
        // Hidden pieces are passed over before the cast; a visible one must be a sprite. As this
        // is a set, two pieces with the same picture count once.
        for (Node* piece : shown("juese/girl").children())
            if (piece->isVisible()) pictures.insert(piece->as<Sprite>()->image());
        return pictures;
    }

    /// Lets time pass until an event of that kind begins.
    void awaitEvent(int (ZhuangTaiManager::*secondsLeft)() const) {
        // Looks every five seconds and gives up after 6000. The assertion returns from this helper
        // alone, so the calling test runs on with its failure recorded.
        for (int seconds = 0; (ZhuangTaiManager::getInstance().*secondsLeft)() == 0; seconds += 5) {
            ASSERT_LT(seconds, 6000);
            play("wait 5");
        }
    }

    static WUPIN_TYPE firstWith(bool WUPIN_TYPE::*flag) {
        auto& catalogue = WuPinManager::getInstance();
        // The pointer to the flag serves as the predicate. If no row has it set, the result is a
        // default row, not an error.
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
            // An item without colours still gets one round, in which it is bought as it hangs.
            for (int position = 1; position <= std::max<int>(1, std::ssize(row.yanSe)); ++position) {
                // Picking the item has already tried on the first colour, so tapping starts at the
                // second.
                if (position > 1) play(format("tap GouMaiView/yanse/*#{}\nwait 0.2", position));
                // The exchange hands over what she wore before and leaves in before what she wears
                // now. Each colour must therefore change at least one picture against the one
                // tried last.
                EXPECT_NE(std::exchange(before, worn()), worn());
                if (!row.yanSe.empty()) {
                    // By now before holds the current pictures, and the rack's own must be among
                    // them: the item on the rack has taken the same colour.
                    EXPECT_TRUE(before.contains(shown(rackItem(row)).as<Sprite>()->image()));
                }
                // The button drops from 255 to 254 once the shown colour is bought. The next round
                // expects 255 again, so buying one colour must not mark the others as bought.
                play(
                    "expect opacity GouMaiView/goumai 255\ntap GouMaiView/goumai\nwait 0.2\nexpect opacity "
                    "GouMaiView/goumai 254");
                // Positions count from 1 and the list from 0; an item without colours is recorded
                // under colour 0.
                const int colour = row.yanSe.empty() ? 0 : row.yanSe[position - 1];
                bought += GouMaiManager::getInstance().getGouMai(row.name, row.id, colour).open;
            }
            closePopup();
        }
        play(format("shot {}-dressed", shop.key));
    });
    // The total over the eight boutiques, where an item counts once for each of its colours. A new
    // item or colour in the catalogue changes it.
    EXPECT_EQ(bought, 138);
    EXPECT_EQ(DataManager::getInstance().getChiBang(), 0) << "trying on is not wearing";
}

TEST_F(BoutiqueScenario, APopupStandsAtItsItemAndRightOfTwoThirdsOfTheWindowOpensToItsLeft) {
    for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}, Size{2520, 1080}}) {
        startOnStreet(window);
        const float unit = window.height / kDesignSize.height;
        // The street scales with the window's height, the popup with the smaller of the two
        // ratios, so that it still fits a narrow window.
        const float popupUnit = std::min(window.width / kDesignSize.width, unit);
        const float twoThirds = window.width * 2 / 3;
        tour([&](const Shop& shop) {
            // The rack must reach the right edge, or an item could not be brought to the places
            // tried below.
            EXPECT_GE(shown("end").worldPosition().x, window.width);
            for (const WUPIN_TYPE& row : goodsOf(shop)) {
                // Beside the model, either side of two thirds, and near the right edge.
                for (const float x : {0.9f * window.height, twoThirds - 0.05f * window.width,
                                      twoThirds + 0.05f * window.width, 0.93f * window.width}) {
                    // In the window of 1024 by 768, two thirds lie at 682.7 and the four places
                    // are 691, 631, 733 and 952. The checks below use the place where the item
                    // really came to stand.
                    play(format("reveal {} {} 0\ntap pixel {}\nwait 0.6", rackItem(row), static_cast<int>(x),
                                rackItem(row)));
                    const Vec2 item = shown(rackItem(row)).worldPosition();
                    SCOPED_TRACE(format("{} at {} in {}", rackItem(row), static_cast<int>(item.x),
                                        static_cast<int>(window.width)));
                    // A reference to the live popup, so all reading of it comes before closePopup.
                    const Node& popup = shown("GouMaiView");
                    EXPECT_EQ(popup.worldPosition(), item);

                    // Its card stands wholly on one side of the item's middle, all that it offers within the window.
                    const bool shifted = item.x > twoThirds;
                    const Rect frame = shown("GouMaiView/kuang_6").worldBox();
                    // The card's centre lies 100 design units beside the item, within a pixel.
                    EXPECT_NEAR(frame.centre().x - item.x, (shifted ? -100 : 100) * popupUnit, 1);
                    EXPECT_TRUE(shifted ? frame.right() <= item.x : frame.x >= item.x);
                    std::vector<std::string> parts{"kuang_6", "shoucang", "goumai"};
                    // Checks the first and the last entry, between which the rest lie. With one
                    // entry both numbers are 1; with none, neither passes the test below.
                    for (const std::size_t each : {std::size_t{1}, row.yanSe.size()})
                        if (each >= 1 && each <= row.yanSe.size()) parts.push_back(format("yanse/*#{}", each));
                    for (const std::size_t each : {std::size_t{1}, row.shuXing.size()})
                        if (each >= 1 && each <= row.shuXing.size()) parts.push_back(format("shuxing/*#{}", each));
                    for (const std::string& part : parts) {
                        const Rect box = shown(format("GouMaiView/{}", part)).worldBox();
                        // For an upright box, two opposite corners inside the window mean that all
                        // of it is inside.
                        EXPECT_TRUE(Rect::of(window).contains(box.origin()) &&
                                    Rect::of(window).contains({box.right(), box.top()}))
                            << part;
                    }
                    // The exact comparison works because x was computed by the same expression. At
                    // this place, beside the model, the item and its price must keep clear of the
                    // left 410 units and lie between heights of 66 and 646 units.
                    if (x == 0.9f * window.height) {
                        const Rect clear{410 * unit, 66 * unit, window.width - 410 * unit, 580 * unit};
                        EXPECT_TRUE(clear.contains(item));
                        EXPECT_TRUE(clear.contains(shown(rackItem(row) + "/price").worldPosition()));
                    }
                    // One picture for each kind of item is enough, so just the first of a kind is
                    // shot.
                    if (row.id == 1)
                        play(format("shot {}-{}-{}", row.name, static_cast<int>(window.width),
                                    static_cast<int>(item.x)));

                    // Neither the street nor the popup moves on.
                    play("wait 1");
                    // Exact equality is meant: a drift of even a fraction of a pixel during that
                    // second would fail.
                    EXPECT_EQ(shown(rackItem(row)).worldPosition(), item);
                    EXPECT_EQ(popup.worldPosition(), item);
                    closePopup();
                }
            }
        });
    }
}

TEST_F(BoutiqueScenario, APopupOpensToItsItemsLeftOnlyPastTwoThirdsOfTheWindow) {
    startOnStreet({1680, 720});
    enter(2);
    Node& item = shown("icon_liangshuang_maozi#1");
    // Two thirds of 1680 are 1120, so the two places lie one pixel to either side of the limit.
    for (const auto& [x, left] : {std::pair{1119.0f, false}, {1121.0f, true}}) {
        SCOPED_TRACE(x);
        // Sets the place directly, since reveal is given whole pixels and might stop elsewhere.
        // The world point has to be converted, as a position is relative to the parent.
        item.setPosition(item.parent()->toLocal({x, item.worldPosition().y}));
        play("tap pixel icon_liangshuang_maozi#1\nwait 0.6");
        // Asserted, because the side on which the card opens means nothing if the popup stands
        // elsewhere.
        ASSERT_NEAR(shown("GouMaiView").worldPosition().x, x, 0.01f);
        const Rect frame = shown("GouMaiView/kuang_6").worldBox();
        EXPECT_EQ(frame.right() <= x, left);
        EXPECT_EQ(frame.x >= x, !left);
        closePopup();
    }
}

TEST_F(BoutiqueScenario, ATapOnADressesEmptyCornerFallsThroughToWhatLiesBelow) {
    startOnStreet();
    enter(1);
    Node& upper = shown("icon_langman_yifu#2");
    // A tenth of the way across and 85 hundredths of the way up: inside the sprite's box, but
    // where its picture is empty.
    const Vec2 corner = upper.toWorld(upper.size().at({0.1f, 0.85f}));
    // The first tap shows that the corner answers to nothing. The second is made at the same point
    // with another dress moved beneath it, so its effect can come from that dress alone.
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
    // The dress takes the place of the skirt tried before it. When the top then replaces the
    // dress, the skirt that returns is her default one, xiayi_moren, not the one she tried first.
    for (const char* item :
         {"icon_liangshuang_xiayi#1", "icon_liangshuang_lianyiqun#1", "icon_liangshuang_shangyi#1"}) {
        pick(item);
        closePopup();
    }
    play("expect shown juese/shangyi\nexpect shown juese/xiayi_moren");
    for (const char* piece : {"lianyiqun", "xiayi", "shangyi_moren"}) play(format("expect not shown juese/{}", piece));
}

TEST_F(BoutiqueScenario, EveryCopyOfAGarmentOnTheRackTakesTheColourSheTries) {
    struct Case {
        int entrance;
        std::string item;
        int copyTag;  ///< of a second rack sprite of the same kind, hidden
        std::string tried;
        bool copyFollows;
    };
    // A copy of the dress numbered 3 follows if it is tagged 3 as well; tagged 1, it keeps the
    // picture it was made with.
    const Case cases[] = {
        // The spring top's picture is chosen by its colour alone: it is the picture of every item of its kind.
        {4, "icon_chunguniang_shangyi#1", 2, "sp_zhuangban/sp_zhuangban/sp5/sp_shangyi2.png", true},
        {5, "icon_wuhui_lianyiqun#3", 3, "sp_zhuangban/sp_zhuangban/sp6/sp_lifu3_2.png", true},
        {5, "icon_wuhui_lianyiqun#3", 1, "sp_zhuangban/sp_zhuangban/sp6/sp_lifu3_2.png", false},
    };
    startOnStreet();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.item + " beside a copy tagged " + std::to_string(test.copyTag));
        enter(test.entrance);
        // Both references point into the open shop, so they are last used before leave.
        const Sprite& original = *shown("goumai/" + test.item).as<Sprite>();
        // Drawn below the first, which keeps the popup.
        auto& copy = shown("goumai").addChild(make<Sprite>("sp_zhuangban/sp6/sp_lifu1.png"), -1);
        copy.setName(original.name());
        copy.setTag(test.copyTag);
        copy.setVisible(false);
        // Kept as a string of its own, so it still tells the old picture after the copy has
        // changed.
        const std::string before = copy.image();
        pick("goumai/" + test.item);
        play("tap GouMaiView/yanse/*#2\nwait 0.2");
        EXPECT_EQ(original.image(), test.tried);
        EXPECT_EQ(copy.image(), test.copyFollows ? test.tried : before);
        closePopup();
        leave();
    }
}

TEST_F(BoutiqueScenario, TheTutorialBuysTheFirstDressAndKeepsItAsAFavourite) {
    startOnStreet({1024, 768}, kStepPickShop);
    openBoutique(Boutique::Romantic);
    // At this step the second dress does not react and the first one does. The purchase is stored
    // as step 12 before the favourite is tapped, and that tap then moves the tutorial on to
    // leaving the shop.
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

TEST_F(BoutiqueScenario, TheTutorialsStepToTheFirstItemBelongsToTheRomanticBoutique) {
    startOnStreet({1024, 768}, kStepPickItem);
    openBoutique(Boutique::Summer);
    // The step is the right one but the boutique is not, so the tap must neither open the popup
    // nor move the step on.
    play("wait 2\ntap pixel icon_liangshuang_lianyiqun#1\nwait 1\nexpect not shown GouMaiView");
    EXPECT_EQ(XinShouManager::getInstance().getXinShouIndex(), kStepPickItem);
}

TEST_F(BoutiqueScenario, ASaleHalvesAPriceForAMinute) {
    startOnStreet();
    ZhuangTaiManager::getInstance().initWuPinHuoYuan();
    awaitEvent(&ZhuangTaiManager::getBanJiaShiJian);
    // Looked up once the event has begun, so that the row is one it has marked. The row keeps the
    // full price: the sale shows in the tag on the rack and in what is paid.
    const WUPIN_TYPE row = firstWith(&WUPIN_TYPE::banJia);
    const std::string item = rackItem(row);
    // Tapping the event's sign on the street leads straight into the shop, so enter is not needed.
    play(format("wait 1\ntap ZhuZhuangTaiView/banjia\nwait 3\nexpect shown {}/banjia", item));
    play(format("expect text {}/price/* {}", item, row.jiaGe / 2));
    pick(item);
    play("shot sale\ntap GouMaiView/goumai\nwait 60");
    // Read after the sale has ended: what was paid stays at half the price, while the rack shows
    // the full one again.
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
    // A sold-out item still opens its popup, where it can be kept as a favourite but no longer
    // bought.
    pick(item);
    play("expect shown GouMaiView/shoucang\nexpect not shown GouMaiView/goumai\nshot sold-out");
}

TEST_F(BoutiqueScenario, WhateverAnEventOffersHasItsMarksOnTheRack) {
    startOnStreet();
    ZhuangTaiManager& events = ZhuangTaiManager::getInstance();
    // Puts all eight shops on sale and stocks them anew before the tour, choosing the shop ahead
    // of each decode call, which is not told the shop itself.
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
            // The sold-out mark need only exist here, hidden or not, since it is wanted once the
            // new stock runs out.
            EXPECT_TRUE(shown(rackItem(row)).find("shouwan"));
        }
    });
}

}  // namespace
