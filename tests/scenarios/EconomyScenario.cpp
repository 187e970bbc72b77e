/*
 * Checks where coins come from and where they go: achievements and videos pay, and the list of
 * favourites spends. The tests write keys to the store before the game is launched, act on the two
 * lists by script, and then compare the stored balance and flags. Many restart the game or repeat
 * a tap, to show that a payment or a purchase happens once and lasts. A shift at work and the
 * tutorial are the two states in which buying is refused.
 */
#include "game/data/favourites/ShouCangView.h"
#include "play/EconomyTest.h"

using engine::format;

namespace {

class EconomyScenario : public EconomyTest {
protected:
    /// The first wedding dress in white, which costs 1080, is the one favourite, and the list is open.
    void wishForTheDress(int coins) {
        // Both keys are written before the launch, so the list finds the wish when it is opened.
        resume(format("set jinbi {}\nset {}_shoucang true", coins, kDress));
        play("tap ZhuUIView/shoucang\nwait 1.5");
    }

    /// The first of the seven pairs of the shoe boutique, and then the three head ornaments of the wedding boutique.
    static std::string wishing(int wishes) {
        // The remainder starts the numbering again at the second boutique: wish 6 gives shoes 7,
        // wish 7 gives ornament 1 and wish 9 ornament 3. More than ten wishes would name ornaments
        // beyond the three.
        std::string stored;
        for (int wish = 0; wish < wishes; ++wish) {
            stored += format("set goumai_icon_{}_id_{}_yanse_0_shoucang true\n",
                             wish < 7 ? "xie_xie" : "langman_toushi", wish % 7 + 1);
        }
        return stored;
    }
    // Gives the middle of a node as the whole numbers that a tap in a script takes, for places
    // whose node cannot be named or will be hidden by then.
    static std::string where(const engine::Node& node) {
        const engine::Vec2 middle = node.worldBox().centre();
        return format("{} {}", static_cast<int>(middle.x), static_cast<int>(middle.y));
    }

    // The stem of the dress's keys: _shoucang appended marks it as a favourite, _open as owned.
    static constexpr std::string_view kDress = "goumai_icon_langman_yifu_id_1_yanse_1";
};

TEST_F(EconomyScenario, AnAchievementPaysOnceAndStaysClaimed) {
    // The achievement is complete but not yet claimed. Its 800 coins raise the balance from 2000
    // to 2800, and the later tap on lingqu must leave it there.
    resume("set chengjiu_id_33_current 20");
    play(R"(
        tap ZhuUIView/chengjiu
        wait 1.5
        expect text ChengJiuView/jinbi_num 800
        down ChengJiuView/jinbi
        up ChengJiuView/jinbi
        expect stored jinbi 2800
        expect not shown ChengJiuView/jinbi
        tap ChengJiuView/lingqu
        wait 2
        tap ChengJiuView/close
        wait 1
        expect not shown ChengJiuView
        expect stored jinbi 2800)");
    // The claim has to come from the store now, since the running game has been replaced.
    restart();
    play(R"(
        tap ZhuUIView/chengjiu
        wait 1.5
        expect not shown ChengJiuView/jinbi
        expect stored chengjiu_id_33_lingqu true)");
}

TEST_F(EconomyScenario, ExactlyEnoughBuysAFavouriteForGood) {
    // The price is 1080, so the purchase must go through at equality and leave 0. The same dress
    // in colour 3 must remain unsold, because each colour is bought by itself.
    wishForTheDress(1080);
    play(R"(
        tap ShouCangView/goumai
        expect stored jinbi 0
        expect not shown ShouCangView/goumai
        expect stored goumai_icon_langman_yifu_id_1_yanse_3_open false)");
    restart();
    // A bought favourite stays in the list without its buy button until it is struck off. The
    // balance was 0, so the 100 coins at the end come from the achievement alone.
    play(R"(
        tap ZhuUIView/shoucang
        wait 1.5
        expect shown ShouCangView/icon_png
        expect not shown ShouCangView/goumai
        tap ShouCangView/shanchu
        expect not shown ShouCangView/icon_png
        tap ShouCangView/close
        wait 1
        tap ZhuUIView/chengjiu
        wait 1.5
        tap ChengJiuView/jinbi
        expect stored jinbi 100)");
    // Striking a favourite off removes the wish and not the dress.
    play(format("expect stored {}_open true\nexpect stored {}_shoucang false", kDress, kDress));
}

TEST_F(EconomyScenario, TheFavouritesStandTwoToAColumnAndAStruckOneLeavesItsPlaceEmpty) {
    // Two favourites fill a column and an odd one begins another: 3 wishes need 2 columns and 9
    // need 5. No wish gives no column, and the notice for an empty list instead.
    for (const auto& [wishes, columns] : {std::pair{0, 0}, {1, 1}, {3, 2}, {9, 5}}) {
        SCOPED_TRACE(wishes);
        // Each round needs a fresh game, or the wishes of the round before would be counted too.
        prepare({});
        resume(wishing(wishes));
        play(format("tap ZhuUIView/shoucang\nwait 1.5\nexpect {} shown ShouCangView/empty", wishes ? "not" : ""));
        const auto& cells = shown("ShouCangView").as<game::ShouCangView>()->cells();
        ASSERT_EQ(std::ssize(cells), columns);
        // Counts the slots through all columns. With 3 wishes the places 0 to 2 are visible, and
        // place 3, the lower half of the second column, exists but is hidden.
        int place = 0;
        for (const auto& cell : cells) {
            EXPECT_EQ(cell->size(), (engine::Size{190, 544}));
            for (engine::Node* slot : cell->ui("shoucang").children()) EXPECT_EQ(slot->isVisible(), place++ < wishes);
        }
        // Three wishes are enough for the second half, which needs a full first column.
        if (wishes != 3) continue;
        const engine::Node& first = cells.front()->ui("shoucang").firstChild();
        // The first slot goes dark while its neighbour with tag 2 stays in place, so the list does
        // not close up.
        play(format("tap {}\nexpect stored goumai_icon_xie_xie_id_1_yanse_0_shoucang false",
                    where(first.child("shanchu"))));
        EXPECT_FALSE(first.isVisible());
        EXPECT_TRUE(cells.front()->ui("shoucang").findByTag(2)->isVisible());
    }
}

TEST_F(EconomyScenario, AStruckFavouriteStaysOutOfReachWhenItsNeighbourIsBought) {
    resume("set jinbi 10000\n" + wishing(2));
    play("tap ZhuUIView/shoucang\nwait 1.5");
    // The place is noted while the button can still be seen; after the strike a script could no
    // longer find it by name.
    const std::string struckBuy = where(shown("ShouCangView/slot#1/goumai"));
    // The last tap goes to the spot where the struck shoes had their button. Buying the neighbour
    // must not have brought that button back, so pair 1 stays unsold although there are coins
    // enough.
    play(format(R"(
        tap ShouCangView/slot#1/shanchu
        tap ShouCangView/slot#2/goumai
        expect stored goumai_icon_xie_xie_id_2_yanse_0_open true
        expect not shown ShouCangView/goumai
        tap {}
        wait 1
        expect stored goumai_icon_xie_xie_id_1_yanse_0_open false)",
                struckBuy));
}

TEST_F(EconomyScenario, OneCoinTooFewOffersAVideoThatPaysOnce) {
    wishForTheDress(1079);
    // One coin is missing from 1080. The watched video adds 200 to 1079, and the dress then leaves
    // 1279 less 1080, which is 199. The end of the video is reported twice, and the second report
    // must not pay again.
    play(R"(
        tap ShouCangView/goumai
        wait 1
        shot not-enough-coins
        expect stored jinbi 1079
        # A video that is broken off pays nothing, and can be tried again.
        host onRewardVideoSuccess
        tap GouMaiBuGouView/kanshipin
        expect host showRewardVideo
        host onRewardVideoClose
        wait 1
        expect stored jinbi 1079
        host onRewardVideoSuccess
        tap GouMaiBuGouView/kanshipin
        host onRewardVideoCloseComplete
        host onRewardVideoCloseComplete
        expect not shown GouMaiBuGouView/kanshipin
        tap GouMaiBuGouView/sure
        wait 2
        expect not shown GouMaiBuGouView
        expect stored jinbi 1279
        tap ShouCangView/goumai
        expect stored jinbi 199)");
}

TEST_F(EconomyScenario, NothingIsSoldDuringAShiftUntilSheGivesItUp) {
    // The start of the shift lies 3473 s before the game's clock and is stored before the launch.
    // The dialog then shows 01 02 05 left, and two seconds later 03 in the last field, so it
    // counts down while it is open.
    play(format("set gongzuo_id_2_kaishishijian {}", game().options().clock - 3473));
    wishForTheDress(1080);
    // The refused purchase leaves the 1080 coins alone. Giving up takes a tap in each of two
    // dialogs, and only then does the same button sell the dress.
    play(R"(
        tap ShouCangView/goumai
        expect text shijian_shi 01
        expect text shijian_fen 02
        expect text shijian_miao 05
        wait 2.1
        shot busy
        expect text shijian_miao 03
        expect stored jinbi 1080
        tap GongZuoZhongView/tingzhi
        wait 1
        shot give-up
        tap GongZuoTingZhiView/tingzhi
        wait 1
        tap ShouCangView/goumai
        expect stored jinbi 0)");
}

TEST_F(EconomyScenario, TheTutorialLetsOnlyTheFavouritesBeClosed) {
    // At step 10 the buy button has no effect and stays shown, while closing the list moves the
    // stored step on to 12.
    resume(format("set xinshou 10\nset {}_shoucang true", kDress));
    play(R"(
        tap ZhuUIView/shoucang
        wait 1.5
        tap ShouCangView/goumai
        expect shown ShouCangView/goumai
        tap ShouCangView/close
        wait 1
        expect stored xinshou 12)");
}

TEST_F(EconomyScenario, BothListsAreWholeInEveryKindOfScript) {
    // The wide window is 720 high and the others 768. The store holds one claimed and one finished
    // achievement, and five favourites from different shops, one of them already bought, so both
    // lists show their entries in several states.
    for (const auto& [language, width] : {std::pair{"2", 1024.f}, {"1", 1680.f}, {"13", 1024.f}, {"3", 1024.f}}) {
        prepare({.size = {width, width > 1024 ? 720.f : 768.f}, .language = language});
        resume(R"(
            set chengjiu_id_15_lingqu true
            set chengjiu_id_16_current 1
            set goumai_icon_langman_yifu_id_3_yanse_8_shoucang true
            set goumai_icon_liangshuang_shangyi_id_1_yanse_6_shoucang true
            set goumai_icon_liangshuang_shangyi_id_1_yanse_6_open true
            set goumai_icon_yundong_qiu_id_2_yanse_0_shoucang true
            set goumai_icon_wuhui_lianyiqun_id_5_yanse_2_shoucang true
            set goumai_icon_chibang_chibang_id_4_yanse_0_shoucang true)");
        play(R"(
            tap ZhuUIView/chengjiu
            wait 1.5
            shot achievements
            tap ChengJiuView/close
            wait 1
            tap ZhuUIView/shoucang
            wait 1.5
            shot favourites
            expect image slot#1/icon_png sp_zhuangban/sp_zhuangban_ui/sp11/sp_chibang_ui4.png)");
    }
}

}  // namespace
