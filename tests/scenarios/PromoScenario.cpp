/*
 * Checks the lists of other apps wherever the game shows them, the rating dialogs and the
 * photographs. A local server hands out the lists and icons, and can fail on purpose; `host
 * setAppList` is what sets the lists going in the game. Slots are then tapped, and the texts and
 * calls that reached the fake host are compared with what was shown. The photograph tests build
 * the expected picture themselves, by hiding layers and taking a screenshot while the animation
 * stands still.
 */
#include "engine/widgets/ScrollView.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/street/Boutiques.h"
#include "game/promo/PingFenManager.h"
#include "play/PromoTest.h"

#include <functional>
#include <set>

using namespace game;

namespace {

class PromoScenario : public PromoTest {
protected:
    void goTo(CURRENTSCENE scene) { ScreenManager::getInstance().changeScene(scene, false); }

    /// Taps each slot, and expects the link of the app that it shows. No app may be shown twice.
    void expectLinks(const std::vector<Node*>& slots, std::size_t count) {
        std::set<std::string> names;
        for (const Node* slot : slots) {
            // Cleared before each tap, so that the comparison below demands exactly one link, and
            // that of this slot.
            game().host.texts.clear();
            game().tap(slot->worldPosition());
            EXPECT_EQ(game().host.texts, std::vector{"store?id=" + slot->name()});
            names.insert(slot->name());
        }
        // A set drops duplicates, so an app shown in two slots leaves fewer names than `count`.
        EXPECT_EQ(names.size(), count);
    }
    long callsOf(std::string_view method) { return std::ranges::count(game().host.calls, method); }
};

TEST_F(PromoScenario, TheBackKeyOffersThreeAppsAndTheWayOut) {
    // Right after the start the back key must not open the dialog yet.
    play("start\nback\nexpect not shown TuiChuView\nstop");
    begin();
    goTo(SCENE_JIA);
    // The dialog is opened before the list is there, so it has to show `app_loading` first and
    // fill itself later.
    play("back\nback\nwait 1\nexpect shown app_loading\nhost setAppList\nwait 1\nexpect not shown app_loading");
    expectLinks(filled("TuiChuView/gengduo"), 3);
    // Closing the page of apps must not bring the banner back while the exit dialog is still open
    // beneath it; closing the dialog must.
    play(R"(tap TuiChuView/tuichu
        expect host onExit
        events
        tap more_apps
        wait 1
        tap AppView/close
        wait 1
        expect not shown AppView
        expect not host showBanner
        tap TuiChuView/close
        wait 0.6
        expect not shown TuiChuView
        expect host showBanner)");
}

TEST_F(PromoScenario, TheTitleOffersAppsAndAPageOfThemThatScrolls) {
    begin();
    goTo(SCENE_HOME);
    play("host setAppList\nwait 1.2\nexpect not shown addMoreView\nwait 2");
    const std::vector<Node*> three = filled("addMoreView/root");
    expectLinks(three, 3);
    // The first slot comes from the new apps and the last from the popular ones.
    EXPECT_TRUE(three.at(0)->name().starts_with("xin") && three.at(2)->name().starts_with("huobao"));

    play("tap MoreGamesView/moregames\nwait 3");
    expectLinks(filled("AppView/xin"), 6);
    // Below the lower edge of the window, so the links further down can be tapped only after the
    // drags have scrolled the page. Those drags begin on an app or on the page and must not open
    // anything.
    EXPECT_LT(shown("AppView/huobao19").worldPosition().y, 0);
    play("events\ndrag AppView/huobao0 100 760\ndrag 100 20 100 760\nexpect not host onApp");
    expectLinks({&shown("AppView/huobao13"), &shown("AppView/huobao19")}, 2);

    // The second time, nothing has to be waited for.
    play("tap AppView/close\nwait 1\ntap MoreGamesView/moregames\nexpect opacity AppView/xin5/name 255");
}

TEST_F(PromoScenario, ThePageMakesRoomForThePopularAppsBeforeTheNewOnesCome) {
    // The new apps never arrive, so the page has to take its height from the popular ones alone,
    // while `app_loading` is still shown.
    server.serve(pathOf(kNewApps), {.status = 500});
    begin();
    goTo(SCENE_HOME);
    play("host setAppList\nwait 3\ntap MoreGamesView/moregames\nwait 2\nexpect shown AppView/app_loading");
    const auto* scroll = shown("AppView/scroll_view").as<engine::ScrollView>();
    ASSERT_TRUE(scroll);
    EXPECT_GT(scroll->contentSize().height, engine::windowSize().height);
    EXPECT_EQ(scroll->contentOffset(), scroll->minOffset());
}

TEST_F(PromoScenario, AnIconThatIsOfNoUseOrThatFailsLeavesItsSlotBareAndTheNextIsStillFilled) {
    server.serve("/noise", {.body = "no picture"});
    server.serve("/endless", {.body = std::string(9 << 20, 'x')});
    std::string away;
    {
        // The server lives only to the end of this block; its address stays behind as one that
        // refuses connections.
        const LoopbackServer gone;
        away = gone.url("/away");  // where nobody listens any more
    }
    // The lists below pick from these by index: 4 is `lost`, whose icon is not served until later,
    // and 5 is `good`.
    const std::vector<std::string> apps{
        entry("noise", server.url("/noise")),     entry("wide", server.url("/wide")),
        entry("endless", server.url("/endless")), entry("local", "file://" + (folder.path() / "icon.png").string()),
        entry("lost", server.url("/lost")),       entry("good")};
    serveEntries(kNewApps, {apps[4]});
    serveEntries(kPopularApps, apps);
    serveEntries(kExitApps, {apps[4], entry("away", away), apps[5]});
    begin();
    serveIcon("/wide", 5000, 2);
    goTo(SCENE_HOME);
    play("host setAppList\nwait 6\nexpect not shown addMoreView/app_loading");
    goTo(SCENE_PAIDUI);
    play("wait 3\nexpect shown kuang_root/noise\nexpect shown kuang_root/local\nexpect shown kuang_root/lost");
    // Six slots are placed, but only `good` has got its icon.
    expectLinks(filled("kuang_root"), 1);
    play("back\nwait 1\nexpect not shown TuiChuView/app_loading\nexpect shown TuiChuView/away");
    expectLinks(filled("TuiChuView/gengduo"), 1);
    play("tap more_apps\nwait 2\nexpect shown AppView/gengduo/lost\nexpect shown AppView/gengduo/good");
    expectLinks(filled("AppView/gengduo/gengduo"), 1);

    // The icon that failed is asked for again, and takes its place when it comes.
    serveIcon("/lost");
    // Long enough for the icon of `lost` to be asked for again. Each list that holds it then has
    // one more filled slot; in the exit dialog that makes two of three, as `away` stays bare.
    play("wait 31");
    EXPECT_EQ(filled("AppView/xin").size(), 1U);
    expectLinks(filled("AppView/gengduo/gengduo"), 2);
    play("tap AppView/close\nwait 1");
    expectLinks(filled("TuiChuView/gengduo"), 2);
    EXPECT_EQ(filled("kuang_root").size(), 2U);
}

TEST_F(PromoScenario, AnIconThatFailsForOneListHoldsUpNoOtherListThatShowsIt) {
    std::string refused;
    {
        const LoopbackServer gone;
        refused = gone.url("/away");
    }
    // The slots placed, with their icon or a bare one.
    const auto placed = [this](std::string_view holder) {
        // A slot counts once it is visible and has a sprite whose `image()` is empty.
        const std::vector<Node*> slots = shown(holder).children();
        return std::ranges::count_if(slots, [](const Node* slot) {
            return slot->isVisible() && std::ranges::any_of(slot->children(), [](Node* part) {
                       const auto* icon = part->as<Sprite>();
                       return icon && icon->image().empty();
                   });
        });
    };
    // Plays until the holder has that many slots placed, and gives the seconds that it took.
    const auto secondsUntil = [&](std::string_view holder, long count) {
        float seconds = 0;
        // Looks every tenth of a second and gives up after 40, so a list that never fills shows as
        // a very long time. `isShown` is asked first, so that `placed` looks only into a holder
        // that is in sight.
        for (; seconds < 40 && !(isShown(holder) && placed(holder) == count); seconds += 0.1f) play("wait 0.1");
        return seconds;
    };
    // Seconds until each list had all its slots. `grid` counts from the opening of the page, so it
    // includes `page`.
    struct Times {
        float panel, page, grid, exit;
    };
    // Each list shows the same dead app first, then good ones; the dead one's icon is at one address for all lists, or
    // at one for each.
    const auto timesWith = [&](const std::function<std::string(const AppList&)>& deadIcon) {
        // One dead app and five good ones make six for each list, enough for the fullest holder.
        // The good ones are named after their list, so no two lists share them.
        for (const AppList* list : {&kExitApps, &kNewApps, &kPopularApps}) {
            std::vector<std::string> entries{entry("dead", deadIcon(*list))};
            for (int i = 1; i < 6; ++i) entries.push_back(entry(format("{}{}", list->name, i)));
            serveEntries(*list, entries);
        }
        prepare({.server = server.url()});
        begin();
        goTo(SCENE_HOME);
        play("host setAppList");
        Times times{};
        times.panel = secondsUntil("addMoreView/root", 3);
        // Fills up to 7 seconds after `setAppList`, however long the panel took: after 2.5 it
        // waits 4.5. The page is thus opened at the same moment in every run, and its times can be
        // compared.
        play("wait " + std::to_string(7 - times.panel) + "\ntap MoreGamesView/moregames");
        times.page = secondsUntil("AppView/xin", 6);
        times.grid = times.page + secondsUntil("AppView/gengduo/gengduo", 6);
        play("tap AppView/close\nwait 1\nback");
        times.exit = secondsUntil("TuiChuView/gengduo", 3);
        return times;
    };

    // With an address for each list no list can wait for another's download, which makes these
    // times the yardstick. The check on `grid` makes sure that the yardstick itself is short.
    const Times apart = timesWith([&](const AppList& list) { return server.url(format("/dead{}", list.type)); });
    EXPECT_LT(apart.grid, 3);
    // Two ways to fail: an address on the running server where no icon was put, and one where
    // nobody listens.
    for (const std::string& shared : {server.url("/dead"), refused}) {
        const Times together = timesWith([&](const AppList&) { return shared; });
        // The tolerance of 0.1 is one step of `secondsUntil`.
        EXPECT_LE(together.panel, apart.panel + 0.1f) << shared;
        EXPECT_LE(together.page, apart.page + 0.1f) << shared;
        EXPECT_LE(together.grid, apart.grid + 0.1f) << shared;
        EXPECT_LE(together.exit, apart.exit + 0.1f) << shared;
    }
}

TEST_F(PromoScenario, TheShowWaitsForThePanel) {
    begin();
    goTo(SCENE_PAIDUI);
    // The panel is opened before any list has come. Even 20 seconds later the show's sound must
    // not have started, as the panel is still open.
    play("wait 2\nexpect shown cai_view/app_loading\nhost setAppList\nwait 20\nshot also-like");
    expectLinks(filled("kuang_root"), 6);
    // The order after closing matters: at 0.6 seconds the panel is gone and the banner back, but
    // the sound is heard only by 0.8.
    play(R"(expect not sound hecai.mp3
        events
        tap btn_more
        wait 1
        tap AppView/close
        wait 1
        expect not host showBanner
        tap btn_close
        wait 0.6
        expect not shown cai_view
        expect host showBanner
        expect not sound hecai.mp3
        wait 0.2
        expect sound hecai.mp3)");
}

TEST_F(PromoScenario, ParentsFindHelpAndCanRate) {
    begin();
    PingFenManager::getInstance().setChuXianNum(6);
    goTo(SCENE_HOME);
    // The first tap on `RateUsView/common` falls while the help dialog is open and must not reach
    // the button beneath; the same tap counts once the dialog is closed.
    play(R"(wait 2
        expect not shown PingFenView
        expect shown RateUsView/common/words
        tap kefu
        wait 1
        tap RateUsView/common
        expect not host onCommon
        tap KeFuView/close
        wait 1
        tap RateUsView/common
        expect host onCommon
        events)");
    goTo(SCENE_JIA);
    // Refusing stores no rating, so the dialog comes again on the next visit, where it is
    // accepted.
    play("wait 2.5\nshot rating\ntap quxiao\nwait 1\nexpect not shown PingFenView\nexpect not host onCommon");
    goTo(SCENE_JIA);
    play("wait 2.5\ntap queren\nexpect host onCommon\nexpect stored pingfen_ispingfen true");
}

TEST_F(PromoScenario, ASavedPhotographIsTheWholeStageWithoutTheHud) {
    prepare({.draw = true});
    resume();
    goTo(SCENE_PAIDUI);
    SDKManager::getInstance().onBannerSuccess();
    // The button is held from here and released only after the test's own screenshot, so the
    // photograph shows the same frozen moment.
    play("wait 2\ntap btn_close\nwait 12\ndown jietu");
    // The banner lifts the stage, but must leave no blank strip in the photograph.
    Node& stage = shown("MainLayer");
    const float lift = stage.position().y;
    // Without a lift the test could not tell whether the photograph corrects for it.
    ASSERT_GT(lift, 0);
    // Nothing moves between the two pictures.
    game().engine().setAnimating(false);
    std::vector<Node*> leftOut = runningScene().children();
    // Layers that are hidden already are dropped from the list, or the loop that shows everything
    // again would reveal them.
    std::erase_if(leftOut, [&](Node* layer) { return layer == &stage || !layer->isVisible(); });
    leftOut.push_back(&shown("zhongjie_ui"));
    for (Node* node : leftOut) node->setVisible(false);
    stage.setY(0);
    const Image screen = game().engine().screenshot();
    // Lift and layers are put back before the button is released, so that the game itself has to
    // leave them out of the photograph.
    stage.setY(lift);
    for (Node* node : leftOut) node->setVisible(true);
    play("up jietu");
    game().engine().setAnimating(true);

    // An empty path, and then one in a folder that does not exist: neither may be reported to the
    // host as a saved photograph.
    game().host.answers["getSDPictures"] = "";
    play("wait 1\nshot photograph\ntap photo\nwait 1\nexpect not host savePrintScreen\nevents");
    game().host.answers["getSDPictures"] = folder.path() / "no such folder" / "photo.png";
    play("tap photo\nwait 1\nexpect not host savePrintScreen\nevents");
    const std::string file = folder.path() / "photo.png";
    game().host.answers["getSDPictures"] = file;
    play("tap photo\ntap photo\nwait 1");
    // The second tap saves again under the path already given, without asking for another.
    EXPECT_EQ(callsOf("getSDPictures"), 1);
    EXPECT_EQ(callsOf("savePrintScreen"), 2);
    // The photograph must match byte for byte. The check for an empty screenshot keeps two missing
    // pictures from passing as equal.
    EXPECT_TRUE(!screen.empty() && assets().imageAt(file).bytes == screen.bytes);

    play(R"(back
        wait 1
        tap TuiChuView/close
        wait 1
        expect not shown TuiChuView
        tap PrintScreenView/close
        wait 1
        expect shown EffectLayer
        tap jietu
        expect shown print_screen)");
    // The new photograph is written too.
    play("tap photo\nwait 1");
    // The counts run on from above: one more question and one more saving, so the new photograph
    // does not reuse the old one's path.
    EXPECT_EQ(callsOf("getSDPictures"), 2);
    EXPECT_EQ(callsOf("savePrintScreen"), 3);
}

TEST_F(PromoScenario, APhotographTakenInABoutiqueIsOfTheStreetBehindIt) {
    prepare({.draw = true});
    resume();
    goTo(SCENE_BUXINGJIE);
    openBoutique(Boutique::Romantic);
    play("wait 2");
    // What the street and its dialogs show by themselves, at the moment of the photograph.
    game().engine().setAnimating(false);
    Node& street = MainLayer::getInstance();
    std::vector<Node*> leftOut = runningScene().children();
    std::erase_if(leftOut, [&](Node* layer) { return layer == &street || layer == &UiLayer::getInstance(); });
    for (Node* layer : leftOut) layer->setVisible(false);
    // The boutique hides the street, as the check further down confirms, so it is shown for this
    // picture only and hidden again before the game takes its own.
    street.setVisible(true);
    const Image screen = game().engine().screenshot();
    street.setVisible(false);
    for (Node* layer : leftOut) layer->setVisible(true);
    // Called directly while the animation stands still, so that both pictures show the same
    // moment.
    ButtonLayer::getInstance().onSave(nullptr);
    game().engine().setAnimating(true);

    const std::string file = folder.path() / "photo.png";
    game().host.answers["getSDPictures"] = file;
    play("wait 1\nshot boutique-photograph\ntap photo\nwait 1\nexpect host savePrintScreen");
    EXPECT_FALSE(street.isVisible());
    const Image photo = assets().imageAt(file);
    // The loop reads both pictures at the photograph's coordinates, so their sizes have to agree
    // first.
    ASSERT_TRUE(photo.width == screen.width && photo.height == screen.height);
    // Counts equal pixels, of which more than 99 in 100 are needed: at 1024 by 768, more than
    // 778567 of 786432.
    long same = 0;
    for (int row = 0; row < photo.height; ++row) {
        for (int column = 0; column < photo.width; ++column)
            same += photo.pixel(column, row) == screen.pixel(column, row);
    }
    // The street's edges are a little transparent, and the photograph has nothing behind them.
    EXPECT_GT(same, photo.width * photo.height * 99L / 100);
}

}  // namespace
