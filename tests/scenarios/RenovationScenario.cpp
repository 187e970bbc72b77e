/*
 * Plays the renovation street through taps and drags on a running game and checks purse, pictures
 * and ownership afterwards. A test arrives from the map with a set balance, enters a shop, buys at
 * its stands, and leaves before entering the next shop, because both steps start or end at
 * ZhuangXiuView. The purse is read from JinBiManager, while purchases are made by tapping the
 * screen. Two tests then go on to the home screen and check that the bought colour is the one
 * drawn there.
 */
#include "game/areas/home/dressing/JiaZhuangBanView.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "play/EconomyTest.h"

#include <set>

using namespace game;

namespace {

// The values double as entrance numbers: kWalls is 3, so enter(kWalls) reveals and taps step#3.
// Reordering them sends the tests to other shops.
enum Shop : int { kSofas = 1, kFurniture, kWalls, kDecorations };

class RenovationScenario : public EconomyTest {
protected:
    // The balance is set after resume() and before the map is tapped, so it is in place when scene
    // 10 opens.
    void arriveWith(int coins) {
        resume();
        JinBiManager::getInstance().setJinBiNum(coins);
        play("tap DiTuView/step#5\nwait 5\nexpect scene 10");
    }
    void enter(int shop) { play(format("reveal step#{}\nshot street-{}\ntap step#{}\nwait 2.2", shop, shop, shop)); }
    // Ends with ZhuangXiuView in sight again, which the next enter() needs to find its entrance.
    void leave() { play("tap ZhuUIView/tuichu\nwait 1.5\nexpect shown ZhuangXiuView"); }

    // Goes by screen position rather than by node path, since stands and swatches share names such
    // as "goumai" and "yanse". The node must already be in sight.
    void tap(const Node& node) {
        const Vec2 middle = node.worldBox().centre();
        play(format("tap {} {}\nwait 0.7", static_cast<int>(middle.x), static_cast<int>(middle.y)));
    }
    /// Drags the list forwards until that cell, counted from 0, is in sight.
    ListIconView& slideTo(ListView& list, int index) {
        // The table shows the list; its region is drawn at the window's scale, not the layout's.
        const Rect region = list.ui("quyu").firstChild().worldBox();
        const int x = static_cast<int>(region.centre().x), y = static_cast<int>(region.centre().y);
        ListIconView& cell = *list.cells().at(index);
        // Only the right edge is compared, with 2 units of slack, so this suits cells that come in
        // from the right. Cells have to be asked for in rising order, because a cell already
        // passed on the left would also satisfy it.
        const auto inSight = [&] {
            const Rect box = cell.worldBox();
            return cell.isRunning() && box.x + box.width < region.x + region.width + 2;
        };
        // Forty drags of 150 units bound the search at 6000 units. If that is not enough, the cell
        // is still returned, and the taps that follow would miss it.
        for (int drags = 0; drags < 40 && !inSight(); ++drags)
            play(format("drag {} {} {} {}\nwait 0.5", x, y, x - 150, y));
        return cell;
    }

    /// Taps the buy button twice in each colour, and checks that this costs the price on the tag once.
    void buyInEveryColour(const Node& stand) {
        std::vector<const Node*> swatches;
        for (const Node* child : stand.children()) {
            if (child->name() == "yanse") swatches.push_back(child);
        }
        // A stand without swatches gets one null entry, so the loop below still buys it once, in
        // the only look it has.
        if (swatches.empty()) swatches.push_back(nullptr);
        const Node& button = stand.child("goumai");
        for (const Node* swatch : swatches) {
            if (swatch) tap(*swatch);
            // A picture already in the set makes insert() report false. That catches a swatch that
            // changes nothing, and also two stands that show the same picture.
            EXPECT_TRUE(pictures.insert(stand.child<Sprite>("icon").image()).second);
            // The button has no child while the colour is for sale and exactly one once it is
            // owned, so picking another swatch must clear it again.
            EXPECT_TRUE(button.children().empty());
            const int before = coins();
            tap(button);
            tap(button);
            // Both taps lie between the two readings. With a price of 300, paying twice would give
            // 600 and fail against the tag.
            EXPECT_EQ(std::to_string(before - coins()), stand.child("jiage").firstChild<Label>().text());
            EXPECT_EQ(button.children().size(), 1u);
        }
    }
    static int coins() { return JinBiManager::getInstance().getJinBiNum(); }

    // Collected across the four shops and emptied for each window and language, as the same
    // pictures rightly come back in the second round.
    std::set<std::string> pictures;
};

TEST_F(RenovationScenario, EverythingIsBoughtInEveryColourAndKept) {
    for (const auto& [language, size] : {std::pair{"2", Size{1024, 768}}, {"1", {1680, 720}}}) {
        prepare({.size = size, .language = language});
        pictures.clear();
        arriveWith(99999);
        for (const auto& [shop, view] : {std::pair{kSofas, "ZhuangXiuShaFaView"},
                                         {kFurniture, "ZhuangXiuJiaJuView"},
                                         {kWalls, "ZhuangXiuQiangView"},
                                         {kDecorations, "ZhuangXiuZhuangShiView"}}) {
            SCOPED_TRACE(view);
            enter(shop);
            play(format("shot shop-{}", static_cast<int>(shop)));
            // A shop is either a sliding list of cells or one fixed view with its stands under
            // "goumai". A null result from as<ListView>() selects the second form.
            if (auto* list = shown(view).as<ListView>()) {
                EXPECT_EQ(list->cells()[0]->size(), (shop == kFurniture ? Size{402, 659} : Size{391, 637}));
                for (int page = 0; page < std::ssize(list->cells()); ++page) {
                    for (const Node* stand : slideTo(*list, page).ui("zhuangxiu").children()) {
                        // A cell can hold hidden stands, and there is nothing on them to tap.
                        if (stand->isVisible()) buyInEveryColour(*stand);
                    }
                }
            } else {
                for (const Node* stand : shown(view).as<BaseView>()->ui("goumai").children()) buyInEveryColour(*stand);
            }
            play(format("wait 3\nshot shop-{}-bought", static_cast<int>(shop)));
            leave();
        }
        // Ownership is read only after a restart, so the flags below have to come from what was
        // stored and not from the session that did the buying.
        restart();
        for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
            // The manager also holds goods from elsewhere, which this test did not buy, so they
            // are passed over.
            if (!item.name.starts_with("icon_zhuangxiu")) continue;
            EXPECT_TRUE(item.open) << item.name << ' ' << item.id << ' ' << item.yanSe;
        }
    }
}

TEST_F(RenovationScenario, AWardrobeBoughtInItsSecondColourStandsAtHome) {
    arriveWith(720);
    GouMaiManager::getInstance().addGouMaiSong("icon_chongwu", 1, 0);
    enter(kFurniture);
    const Node& stand = *shown("ZhuangXiuJiaJuView").as<ListView>()->cells()[0]->ui("zhuangxiu").findByTag(1);
    const Node& button = stand.child("goumai");
    // Swatches are tagged with their colour number: 10 is the wardrobe's second colour and 6,
    // tapped further down, its first.
    tap(*stand.findByTag(10));
    tap(button);
    // Opacity tells the two states of the button apart, and it follows the chosen colour: owned
    // here, available again once the first colour is picked.
    EXPECT_EQ(button.opacity(), kOwnedOpacity);

    // The first colour is still for sale, but her purse is empty.
    tap(*stand.findByTag(6));
    tap(button);
    EXPECT_EQ(button.opacity(), kAvailableOpacity);
    play("expect shown GouMaiBuGouView\ntap GouMaiBuGouView/sure\nwait 1");
    leave();

    play("tap ZhuUIView/home\nwait 4\ntap JiaView/chongwu\nwait 1.2");
    constexpr int kFurnitureTab = 14;
    // Tabs are counted from 0, as slideTo() does.
    tap(slideTo(shown("JiaZhuangBanView").child<ListView>("leixing"), kFurnitureTab));
    // The ending 1_2 stands for item 1 in its second colour, the one that was paid for.
    play(R"(
        tap JiaZhuangBanView/icon_png
        wait 2
        shot wardrobe-at-home
        expect image JiaView/guizi sp_jia_zhuangshi/zhuangshi1/sp_guizi1_2.png)");
}

TEST_F(RenovationScenario, AColourListedTwiceIsDrawnWithThePicturesOfItsLaterPlace) {
    arriveWith(1200);
    GouMaiManager::getInstance().addGouMaiSong("icon_chongwu", 1, 0);
    constexpr int kSky = 7, kWood = 11;
    // Pictures are numbered by place in this list, so sky stands at places 1 and 3 and wood at 2.
    // The sky swatch must therefore give ui3, not ui1. The list is changed before the shop is
    // entered, so that the stand is built from it.
    WuPinManager::getInstance().find("icon_zhuangxiu_shafa", 1)->yanSe = {kSky, kWood, kSky};
    enter(kSofas);
    const Node& stand = *shown("ZhuangXiuShaFaView").as<BaseView>()->ui("goumai").findByTag(1);
    const auto& sofa = stand.child<Sprite>("icon");
    EXPECT_EQ(sofa.image(), "sp_jia_zhuangshi/zhuangshi_ui/sp_shafa1_ui3.png");
    tap(*stand.findByTag(kWood));
    EXPECT_EQ(sofa.image(), "sp_jia_zhuangshi/zhuangshi_ui/sp_shafa1_ui2.png");
    // Going back from wood shows that the later place wins on a tap too, not just in the first
    // drawing. It also leaves sky chosen for the purchase.
    tap(*stand.findByTag(kSky));
    EXPECT_EQ(sofa.image(), "sp_jia_zhuangshi/zhuangshi_ui/sp_shafa1_ui3.png");
    tap(stand.child("goumai"));
    leave();

    play("tap ZhuUIView/home\nwait 4\ntap JiaView/chongwu\nwait 1.2");
    constexpr int kSofaTab = 18;
    tap(slideTo(shown("JiaZhuangBanView").child<ListView>("leixing"), kSofaTab));
    play(R"(
        expect image JiaZhuangBanView/icon_png sp_jia_zhuangshi/zhuangshi_ui/sp_shafa1_ui3.png
        tap JiaZhuangBanView/icon_png
        wait 2
        expect image JiaView/shafa sp_jia_zhuangshi/zhuangshi1/sp_shafa1_3.png)");
}

TEST_F(RenovationScenario, OneTapOpensOneShopAndEveryThirdBringsAnAdvertisement) {
    arriveWith(0);
    // The drag begins on one entrance and ends on another, and must open neither.
    play("drag step#2 step#1\nwait 3\nexpect shown ZhuangXiuView\nreveal step#1\nevents");
    // The second tap follows at once, with no wait. The sofas of step#1 must open, and this counts
    // as visit 1.
    play("tap step#1\ntap step#2\nwait 2.2\nexpect shown ZhuangXiuShaFaView");
    for (int visit = 2; visit <= 6; ++visit) {
        leave();
        enter(kWalls);
        // Visits 3 and 6 give "expect host showInterstitial", while 2, 4 and 5 give "expect not
        // host showInterstitial".
        play(format("expect {}host showInterstitial\nevents", visit % 3 == 0 ? "" : "not "));
    }
}

}  // namespace
