/*
 * Checks the shopping street and its neighbours: the finder, the jeweller, the make-up studio and
 * the way the girl is drawn on several screens. Tests mostly jump straight to a scene with a known
 * balance, act through taps, and then compare pictures, views and stored values. The last test
 * works on screenshots instead, and measures how well the made-up face covers the bare one.
 */
#include "engine/base/Image.h"
#include "play/HomeTest.h"

#include <climits>

using namespace game;

namespace {

class StreetScenario : public HomeTest {
protected:
    // Coins and stars are fixed here, and the totals expected at the end of the buying tests are
    // worked out from these 9000 and 900. The scene is changed directly, without passing through
    // the map.
    void goTo(CURRENTSCENE scene) {
        resume("set jinbi 9000\nset xingxing 900");
        ScreenManager::getInstance().changeScene(scene);
        play("wait 3.1");
    }

    /// Taps the buy button of the list's item twice: to buy it, and then to try it on.
    void buyAndTry(std::string_view view, std::string_view slots, int index) {
        // Two items share a cell and carry the tags 1 and 2: index 5 is in cell 2 under tag 2.
        const Node& slot = *scrollTo(*shown(view).as<ListView>(), index / 2).ui(slots).findByTag(index % 2 + 1);
        // The half of the card that is sure to be in sight.
        play(format("drag {} {}", at(middleOf(slot)), at(middleOf(slot) - Vec2{60, 0})));
        // The button's place is worked out again for each tap, in case the list has moved during
        // the wait.
        for (int taps = 0; taps < 2; ++taps) play(format("wait 0.6\ntap {}", at(middleOf(slot.child("goumai")))));
    }
};

TEST_F(StreetScenario, TheFinderListsTheShopsOfAStyleAndLeadsToOne) {
    for (const auto& [size, language] : {std::pair{Size{1024, 768}, "2"}, {{1680, 720}, "1"}}) {
        prepare({.size = size, .language = language});
        goTo(SCENE_BUXINGJIE);
        play(
            "shot street\nreveal step#4\nshot street-middle\nreveal step#6\nshot street-late\ntap zhaoxun\nwait "
            "1.5\nshot finder");
        constexpr int kSnowy = 12;
        // The styles count from 1 and the cells from 0, so style 12 is cell 11.
        play(format("tap {}", at(middleOf(scrollTo(*shown("ChaZhaoView").as<ListView>(), kSnowy - 1)))));
        // The frames that no shop of the style takes lie flat and pale.
        for (Node* frame : shown("ChaZhaoView/kuang").children()) {
            // A frame taken by a shop bears that shop's name, and a vacant one has none, so the
            // name tells which picture to expect.
            EXPECT_EQ(frame->as<Sprite>()->image(),
                      frame->name().empty() ? "street/finder_vacant.png" : "street/finder_card.png");
        }
        play(R"(
            expect shown kuang/buxingjie_chibang
            expect not shown kuang/buxingjie_langman
            tap kuang/buxingjie_shoushi
            wait 2.1
            expect shown BuXingJieShouShiView
            expect not shown ChaZhaoView
            shot jeweller)");
    }
}

TEST_F(StreetScenario, NoTapGetsThroughTheFinderOnTheWayToAShop) {
    goTo(SCENE_GONGZUO);
    // The tap on the entrance underneath comes right after the one on the card, with no wait,
    // while the finder is still on its way out.
    play(
        "reveal shigong_regou\ntap zhaoxun\nwait 1.5\ntap ChaZhaoView/kuang/Sprite/Sprite\ntap shigong_regou\nwait "
        "3\ntap tuichu\nwait 1");
    // A shop opened by the second tap would still be standing here after the first one was left.
    play("expect shown GongZuoView\nexpect not shown GongZuoJianZaoView");
}

TEST_F(StreetScenario, EveryThirdShopAsksForAnInterstitial) {
    goTo(SCENE_BUXINGJIE);
    play("reveal step#8\nevents");
    for (int visit = 1; visit <= 3; ++visit) {
        // Visits 1 and 2 must not ask for it, and visit 3 must. The shop is left each time, so
        // that the entrance can be tapped again.
        play(format("tap step#8\nwait 2.1\nexpect {} host showInterstitial\ntap tuichu\nwait 1",
                    visit < 3 ? "not" : ""));
    }
}

TEST_F(StreetScenario, EveryJewelIsBoughtAndTriedOn) {
    constexpr int kEarrings = 8;
    goTo(SCENE_BUXINGJIE);
    play("reveal step#8\ntap step#8\nwait 2.1");
    for (int index = 0; index < 17; ++index) {
        buyAndTry("BuXingJieShouShiView", "zhuangban", index);
        const std::string_view kind = index < kEarrings ? "erhuan" : "xianglian";
        // Numbers start again at 1 for necklaces: index 7 is earring 8, index 8 is necklace 1 and
        // index 16 is necklace 9.
        const int id = index < kEarrings ? index + 1 : index + 1 - kEarrings;
        play(format("expect image girl/{} sp_zhuangban/sp10/sp_{}{}.png", kind, kind, id));
        play(format("expect stored goumai_icon_shoushi_{}_id_{}_yanse_0_open true", kind, id));
    }
    // The 17 pieces cost 9000 - 2480 = 6520 together. A second tap that charged again would lower
    // the rest.
    play("expect stored jinbi 2480");
}

// Buys 7 kinds of 8 items, 56 in all, for 900 - 412 = 488 stars. The counter must still read 1,
// since all of it happens in one visit.
TEST_F(StreetScenario, AllMakeUpIsBoughtAndWornAndOneVisitCountsOnce) {
    goTo(SCENE_HUAZHUANG);
    for (const std::string kind : {"meimao", "yanjing", "yanxian", "yanying", "jiemao", "saihong", "kouhong"}) {
        play(format("tap HuaZhuangView/tool/{}\nwait 1", kind));
        for (int index = 0; index < 8; ++index) {
            buyAndTry("HuaZhuangView", "huazhuang", index);
            // The pictures for "yanjing" are filed under another name, while the node on the face
            // keeps the kind's own.
            play(format("expect image face/{} sp_zhuangban/sp8/sp_{}{}.png", kind,
                        kind == "yanjing" ? "tongkong" : kind, index + 1));
        }
    }
    play(
        "tap HuaZhuangView/tool/meimao\nexpect stored chengjiu_id_32_current 1\nexpect stored xingxing 412\nshot "
        "studio");
}

TEST_F(StreetScenario, AStoredGirlBeyondTheThreeIsDrawnAsTheThirdOnEveryScreen) {
    struct Screen {
        CURRENTSCENE scene;
        std::string_view shop;  ///< the entrance that she goes in by, if any
        std::string_view body, picture;
    };
    constexpr Screen kScreens[] = {
        {SCENE_JIA, "", "JiaView/girl/shenti", "sp_zhuangban/st/sp_st3.png"},
        {SCENE_HUAZHUANG, "", "HuaZhuangView/shenti", "sp_zhuangban/sp8/sp_st3.png"},
        {SCENE_SPA, "", "SpaView/shenti", "sp_spa/st/sp_st3.png"},
        {SCENE_PAIDUI, "", "PaiDuiView/girl/shenti", "sp_zhuangban/st/sp_st3.png"},
        {SCENE_BUXINGJIE, "step#1", "juese/girl/shenti", "sp_zhuangban/st/sp_st3.png"},
        {SCENE_BUXINGJIE, "step#8", "BuXingJieShouShiView/girl/shenti", "sp_zhuangban/sp8/sp_st3.png"},
    };
    for (const auto& [scene, shop, body, picture] : kScreens) {
        SCOPED_TRACE(body);
        prepare({});
        // The largest int stands for any number beyond the three girls. resume() is called here
        // rather than goTo(), which would start with its own settings.
        resume(format("set xuanze_juese {}", INT_MAX));
        ScreenManager::getInstance().changeScene(scene);
        play("wait 3.1");
        // Screens without an entrance show her as soon as the scene has opened.
        if (!shop.empty()) play(format("reveal {}\ntap {}\nwait 2.1", shop, shop));
        // Stopping fails the test if a picture was missing.
        play(format("expect image {} {}\nstop", body, picture));
    }
}

/// How much two pictures differ inside a box of the world, in the mean of every colour byte.
double difference(const Image& one, const Image& other, const Rect& box) {
    double sum = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.top()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            // World y grows upwards and picture rows run downwards: at a height of 768, y = 0 is
            // row 767. Units are used as pixels one to one, so the box must lie inside both
            // pictures, and these must be of the same size.
            const Color a = one.pixel(x, one.height - 1 - y);
            const Color b = other.pixel(x, one.height - 1 - y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // If each of the three colours is off by 3 at every pixel, the result is 3. The box must not
    // be empty, as its area is the divisor.
    return sum / (3 * box.width * box.height);
}

TEST_F(StreetScenario, TheMadeUpFaceSitsExactlyOnHers) {
    for (const Size size : {Size{1024, 768}, {1680, 720}, {1920, 1080}}) {
        prepare({.size = size, .draw = true});
        goTo(SCENE_HUAZHUANG);
        play("shot studio\ntap tool1/home\nwait 4");
        Node& snapshot = shown("JiaView/girl/face/RenderTexture");
        const Rect face = shown("JiaView/girl/face").worldBox();
        // Kept so that each offset is applied to the original place and the shifts do not add up.
        const Vec2 place = snapshot.position();
        // With the snapshot hidden, the screenshot shows her own face, which all later ones are
        // compared with.
        snapshot.setVisible(false);
        const Image bare = game().engine().screenshot();
        const auto mismatchAt = [&](Vec2 offset) {
            snapshot.setVisible(true);
            snapshot.setPosition(place + offset);
            return difference(game().engine().screenshot(), bare, face);
        };
        // Without make-up it is her own face, and fits better than it does a unit away to any side.
        const double inPlace = mismatchAt({});
        EXPECT_LT(inPlace, 3);
        // A limit alone could be met by a face slightly out of place. Being worse one unit away in
        // all four directions shows that the match is at its best here.
        for (const Vec2 offset : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) EXPECT_GT(mismatchAt(offset), inPlace);
    }
}

}  // namespace
