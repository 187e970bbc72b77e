/*
 * Plays the album, the calendar, the map and the trophy shelf through scripted touches, then
 * checks what is on screen, what the managers report and what is stored. Progress is set up
 * through the manager singletons or stored values before a view is opened. Where progress has to
 * outlast a run, restart() stops and starts the game in between, and nodes are looked up again
 * afterwards. Waits in a script add up, so changing one shifts the moment of every check after it.
 */
#include "game/app/layers/ButtonLayer.h"
#include "game/data/LocalManager.h"
#include "game/extras/ExtrasTest.h"
#include "game/extras/collection/CollectCardView.h"
#include "game/extras/collection/CollectionManager.h"
#include "game/extras/collection/CollectionView.h"
#include "game/extras/daily/DailyManager.h"
#include "game/extras/daily/DailyView.h"
#include "game/extras/levels/MapManager.h"
#include "game/extras/trophies/TrophyManager.h"
#include "game/extras/trophies/TrophyView.h"

using namespace game;

namespace {

using KeepsakesTest = ExtrasTest;

TEST_F(KeepsakesTest, TheAlbumEnlargesOnlyCardsThatWereUnlocked) {
    start();
    // These flags are set straight on the records, so they are written out by hand before the
    // restart that has to bring them back.
    for (const int id : {2, 9}) CollectionManager::getInstance().find(id)->open = true;
    LocalManager::getInstance().writeLocal_Collect();
    restart();
    open<CollectionView>();
    // Card 1 stays locked, so it shows card_0.png and a tap on it enlarges nothing. The first tap
    // on the close button just puts card 9 back; it takes a second one to close the album. The tap
    // on card 2 falls 0.3 seconds into the return and must neither enlarge that card nor delay
    // card 9, which is back 0.3 seconds later.
    play(R"(wait 1
            shot album
            expect image card#1 collect/card_0.png
            expect shown card#2/ParticleSystem
            expect shown card#9/ParticleSystem
            tap card#1
            expect not shown selectView
            tap card#9
            wait 0.6
            shot album-enlarged
            expect image selectView collect/card_9.png
            expect not shown card#9
            # Any touch puts the card back, and a second one does not hold it up.
            tap CollectionView/close
            wait 0.3
            tap card#2
            wait 0.3
            expect shown card#9
            expect not shown selectView
            expect not shown huiceng
            tap CollectionView/close
            wait 0.6
            expect not shown CollectionView)");
}

TEST_F(KeepsakesTest, AnEnlargedCardComesOverTheLeftPageBeforeACoverThatFillsTheWindow) {
    for (const Size window : {Size{800, 480}, Size{1024, 768}, Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        prepare({.size = window});
        // The flag has to be stored before start(), so that the game finds card 9 unlocked when it
        // loads.
        play("set collection9_open true");
        start();
        open<CollectionView>();
        play("tap card#9\nwait 0.6\nshot album-enlarged");
        const Node& album = *shown("selectView").parent();
        // The expected places are given in the album's own coordinates and converted to the world,
        // so the same numbers hold for all three window shapes.
        EXPECT_LT((shown("selectView").worldPosition() - album.toWorld({340, 440})).length(), 0.5f);
        EXPECT_LT((shown("huiceng").worldPosition() - album.toWorld({340, 512})).length(), 0.5f);
        const Rect whole = Rect::of(windowSize());
        // The intersection equals the window only if the cover contains all of it; a cover that
        // reaches beyond the edges passes too.
        EXPECT_EQ(shown("huiceng").worldBox().intersection(whole), whole);
    }
}

TEST_F(KeepsakesTest, ANewCardFliesToTheSettingsBarAndLetsTouchesThrough) {
    start();
    open<DailyView>();
    open<CollectCardView>().addCollectCard(6);
    // The card view is opened after the calendar, so closing the calendar with a tap shows that
    // the touch passed through the card.
    play(R"(tap DailyView/close
            expect not shown DailyView
            wait 2
            shot new-card
            expect image core/Sprite collect/card_6.png
            wait 2.9
            expect not shown CollectCardView/guang
            expect sound lizilingling.mp3)");
    // Read about 4.9 seconds in, when the glow is gone but the card is still there; 0.2 seconds
    // later the whole view has left and there would be nothing to measure.
    EXPECT_LT((shown("core").worldPosition() - ButtonLayer::getInstance().getTargetItem().worldPosition()).length(),
              60);
    play("wait 0.2\nexpect not shown CollectCardView");
}

TEST_F(KeepsakesTest, TheCalendarShowsTheDaysClaimedInEarlierRuns) {
    start();
    for (int day = 1; day <= 4; ++day) {
        // 86400 seconds are one day, so each round claims on a new day and in a new run.
        play("skip 86400");
        EXPECT_TRUE(DailyManager::getInstance().openDailyView());
        restart();
    }
    // No day has passed since the fourth claim, so a refusal here shows that the claim survived
    // the restart.
    EXPECT_FALSE(DailyManager::getInstance().openDailyView());
    open<DailyView>();
    // The newest flag is still invisible at 0.4 seconds and full by 1 second, so it fades in after
    // the view has opened. A tap on the day still to come leaves the calendar open.
    play(R"(wait 0.4
            expect opacity flag#4 0
            wait 0.6
            shot calendar
            expect opacity flag#4 255
            expect shown flag#1
            expect not shown flag#5
            expect shown daily#4/today
            expect not shown daily#4/day
            expect not shown daily#3/today
            tap daily#5/day
            expect shown DailyView)");
    // Another finger that comes and goes meanwhile does not let go of the button.
    const Vec2 close = shown("DailyView/close").worldPosition();
    // The last argument tells the fingers apart: finger 0 holds the close button while finger 1
    // touches and leaves (50, 50). The button must still answer when finger 0 lifts.
    game().engine().touch(TouchPhase::Began, close, 0);
    game().engine().touch(TouchPhase::Began, {50, 50}, 1);
    game().engine().touch(TouchPhase::Ended, {50, 50}, 1);
    game().engine().touch(TouchPhase::Ended, close, 0);
    game().frame();
    EXPECT_FALSE(isShown("DailyView"));
}

TEST_F(KeepsakesTest, TheMapTakesOneChoiceOfAnOpenStopAndZoomsRoundIt) {
    prepare({.size = {1680, 720}});
    start(SCENE_MAP);
    MapManager& maps = MapManager::getInstance();
    // Closed after the map is on screen, so the tap itself has to look at the current flag.
    // Neither that tap nor a drag from stop 2 to stop 9 may choose anything, which leaves the
    // current map at 0.
    maps.find(3)->open = false;
    play("shot levels\ntap level#3\ndrag level#2 level#9");
    EXPECT_EQ(maps.getCurrentMap(), 0);

    // Box and place are taken before the tap, as the choice changes the zoom.
    const Rect before = shown("level#6").worldBox();
    const Vec2 place = shown("level#6").worldPosition();
    play("tap level#6\nwait 0.8\nshot levels-chosen\ntap level#7");
    EXPECT_EQ(maps.getCurrentMap(), 6);
    // The chosen stop is the fixed point of the zoom: it grows to 1.2 times its width but stays
    // where it was. The tap on stop 7 comes after the choice and does not replace it.
    EXPECT_NEAR((shown("level#6").worldPosition() - place).length(), 0, 0.1);
    EXPECT_NEAR(shown("level#6").worldBox().width, before.width * 1.2, 0.1);

    ScreenManager::getInstance().changeScene(SCENE_MAP, false);
    EXPECT_EQ(shown("MapView/flag").position(), shown("level#6").position());
}

TEST_F(KeepsakesTest, AMapIsBoughtOnlyOnceItIsOpenAndEachStepIsStored) {
    start();
    MapManager& maps = MapManager::getInstance();
    EXPECT_TRUE(maps.getMap(10).open && maps.getMap(10).buyOpen);
    // An id without progress still yields a record that carries the id, with both flags off.
    const MAP_TYPE none = maps.getMap(11);
    EXPECT_TRUE(none.id == 11 && !none.open && !none.buyOpen);

    // As they were before the load, which frees them all.
    for (MAP_TYPE& map : maps) map.open = map.buyOpen = false;
    // Buying a closed map changes nothing. Once openMap(3) has run, the same call succeeds, so the
    // order is open first, then buy.
    maps.openBuyMap(3);
    EXPECT_FALSE(maps.getMap(3).buyOpen);
    maps.openMap(3);
    EXPECT_EQ(maps.getNewOpenMap(), 3);
    // The short wait gives the store time to be written. Map 4 is checked to show that opening map
    // 3 does not reach its neighbour.
    play("wait 0.1\nexpect stored map3_open true\nexpect stored map3_buy_open false\nexpect stored map4_open false");
    maps.openBuyMap(3);
    play("wait 0.1\nexpect stored map3_buy_open true");
}

TEST_F(KeepsakesTest, ATrophyIsAnnouncedOnceAndBlocksTheScreenMeanwhile) {
    start();
    TrophyManager& trophies = TrophyManager::getInstance();
    open<DailyView>();
    trophies.openTrophy(4);
    EXPECT_TRUE(trophies.getIsNewOpenTrophy());
    // The second call for the same trophy turns the "new" flag off again, so the flag speaks of
    // the latest call and not of the whole run.
    trophies.openTrophy(4);
    EXPECT_FALSE(trophies.getIsNewOpenTrophy());
    play(R"(expect not shown TrophyOpenView/guang
            tap DailyView/close
            expect shown DailyView)");
    // Touches are blocked by now, so the calendar cannot be tapped away and is removed directly.
    shown("DailyView").removeFromParent();
    play(R"(wait 0.8
            shot new-trophy
            expect shown TrophyOpenView/guang
            expect shown jiangbei#4
            expect not shown jiangbei#1
            wait 3.3
            expect not shown TrophyOpenView)");
}

TEST_F(KeepsakesTest, ATrophyStaysWhereItWasPutDown) {
    prepare({.size = {2048, 1536}});
    start();
    for (const int id : {1, 3, 5, 8}) TrophyManager::getInstance().openTrophy(id);
    const auto showsHand = [this] { return isShown("move_head"); };
    restart();
    open<TrophyView>();
    EXPECT_TRUE(showsHand());
    play("wait 1\nshot shelf\nexpect not shown jiangbeihui#1\nexpect not shown jiangbei#2");

    // She takes it off its middle, and it does not jump under her finger.
    const Vec2 home = shown("jiangbei#1").position();
    // The finger lands 20 points off the middle both ways. If the trophy snapped to the finger,
    // those 20 points would show up in its final place.
    const Vec2 grip = shown("jiangbei#1").worldPosition() + Vec2{20, 20};
    game().drag({grip, grip + Vec2{301, -201}});
    EXPECT_FALSE(showsHand());
    play("drag jiangbeihui#2 jiangbeihui#9\nexpect stored trophy2_x 0");
    restart();
    open<TrophyView>();
    EXPECT_FALSE(showsHand());
    // At this window size the trophy moves half as far as the finger: (301, -201) becomes (150.5,
    // -100.5). The place is then cut to whole numbers, so from a whole y of 400 it goes to 299.5
    // and is kept as 299, which is 101 lower.
    EXPECT_EQ(shown("jiangbei#1").position(), (home + Vec2{150, -101}));
}

}  // namespace
