/*
 * Runs the started game through short text scripts handed to play(), then looks at the layers, the
 * host calls, the music and the stored values that result. Most tests use a fixture that stores
 * consent and a role before the start and changes screens with a helper that outwaits the curtain;
 * tests that need the middle of a change call the screen manager directly. The consent tests start
 * without those values, so the dialog stands in the way. Witness nodes take the place of a studio
 * or a dialog and count what reaches them.
 */
#include "engine/base/Format.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/app/privacy/YinSiZhengCeManager.h"
#include "game/framework/effects/SoundManager.h"
#include "play/GameTest.h"

#include <algorithm>
#include <iterator>
#include <tuple>

using namespace game;

namespace {

/// Counts what the shell asks of a studio or a coin dialog.
struct Witness final : BaseView, FaceKeeper, CoinRequester {
    void onSaveFace() override { ++faces; }
    void addJinBi() override { ++payments; }
    int faces = 0;
    int payments = 0;
};

class ShellTest : public GameTest {
protected:
    // The values are stored before "start", so the game comes up already agreed and with a role
    // chosen. The banner height of 50 is what later makes the game's lift 65.
    void SetUp() override { play("set yinsi_agree true\nset xuanze_juese 1\nanswer getBannerHeight 50\nstart"); }
    // Changes the scene and waits until the curtain is gone again. A test that must act while the
    // curtain is still moving calls changeScene itself and waits less.
    void goTo(CURRENTSCENE scene) {
        ScreenManager::getInstance().changeScene(scene);
        play("wait 3.1");
    }
};

}  // namespace

TEST_F(ShellTest, OnlyAStudioThatWasBuiltIsAskedForTheFace) {
    ScreenManager& screens = ScreenManager::getInstance();
    // No time passes before the next change, so this studio is never built: its interstitial is
    // not asked for, and nobody is there to save a face.
    screens.changeScene(SCENE_HUAZHUANG);
    goTo(SCENE_HOME);
    play("expect shown HomeView\nexpect not shown LoadingView\nexpect not host showInterstitial");

    goTo(SCENE_HUAZHUANG);
    // The witness takes the place of the studio's own node while the studio is still the current
    // scene. Two changes then follow without a wait between them, and the face must still be asked
    // for once, not twice.
    const Ref<Witness> studio = make<Witness>();
    MainLayer::getInstance().addUINode(studio.get());
    screens.changeScene(SCENE_DITU);
    goTo(SCENE_HOME);
    EXPECT_EQ(studio->faces, 1);
    EXPECT_EQ(std::ranges::count(game().host.calls, "onAllInit"), 1);
}

TEST_F(ShellTest, EachScreenHasItsOwnAdvertsHudAndMusic) {
    struct Screen {
        int scene;
        std::vector<std::string> adverts;
        bool hud;
        std::string_view music;
    };
    // The order of the rows matters, since each state must also be undone: the HUD hidden by the
    // third row has to come back in the fourth, and the music of the fourth has to give way in the
    // fifth. The last row is one past the highest scene used here and must stay last for the check
    // after the loop.
    const Screen screens[] = {
        {SCENE_CHONGWUDIAN, {"showBanner", "showSplash"}, true, "sound/bg.mp3"},
        {SCENE_HUAZHUANG, {"showInterstitial"}, true, "sound/bg.mp3"},
        {SCENE_SPA, {"showSplash"}, false, "sound/bg.mp3"},
        {SCENE_PAIDUI, {"showBanner"}, true, "sound/bg1.mp3"},
        {SCENE_DITU, {}, true, "sound/bg.mp3"},
        {SCENE_PAIDUI + 1, {}, true, "sound/bg.mp3"},
    };
    // Something that the HUD's layer holds for a moment, such as the first coins on their way to the counter.
    const Node& passing = XinXiLayer::getInstance().add<Node>();
    play("wait 1");  // past the logo's splash
    for (const auto& [scene, adverts, hud, music] : screens) {
        const std::vector<std::string>& calls = game().host.calls;
        // An index rather than an iterator, because the list grows during the change and may move
        // in memory. From here on it holds only what this row's screen asked for.
        const auto before = static_cast<std::ptrdiff_t>(calls.size());
        goTo(static_cast<CURRENTSCENE>(scene));
        std::vector<std::string> asked;
        // Keeps the order of the calls, so a row with two adverts also checks which is asked for
        // first. Host calls of other kinds are left out.
        std::copy_if(calls.begin() + before, calls.end(), std::back_inserter(asked),
                     [](const std::string& call) { return call.starts_with("show"); });
        EXPECT_EQ(asked, adverts) << scene;
        for (const std::string_view name : XinXiLayer::kViewNames)
            EXPECT_EQ(XinXiLayer::getInstance().child(name).isVisible(), hud) << scene << " " << name;
        // The HUD must be hidden view by view. Hiding the whole layer would also hide whatever
        // else is passing through it.
        EXPECT_TRUE(passing.isVisible()) << scene;
        EXPECT_EQ(game().audio.music, music) << scene;
    }
    EXPECT_EQ(MainLayer::getInstance().children().size(), 0U) << "a number that names no screen builds none";
}

// One second into the first change the curtain is still up, and the second change takes over: one
// node is left in the main layer, and it belongs to the later scene.
TEST_F(ShellTest, ASecondChangeUnderTheCurtainBuildsOnlyItsOwnScreen) {
    ScreenManager::getInstance().changeScene(SCENE_JIA);
    play("wait 1");
    goTo(SCENE_BUXINGJIE);
    play("expect not shown LoadingView\nexpect not shown JiaView");
    ASSERT_EQ(MainLayer::getInstance().children().size(), 1U);
    EXPECT_EQ(MainLayer::getInstance().getUINode(), &shown("BuXingJieView"));
}

TEST_F(ShellTest, APlaceOverTheScreenReplacesAnotherAtOnceAndLeavesWithTheScreenBack) {
    goTo(SCENE_BUXINGJIE);
    Main2Layer& places = Main2Layer::getInstance();
    // The references keep both nodes alive after the layer lets go of them, so that their parents
    // can still be read.
    const Ref<Node> first = make<Node>();
    const Ref<Node> second = make<Node>();
    const auto leaveGroupShown = [] { return XinXiLayer::bar().ui("tool/tool2").isVisible(); };
    places.addUINode(*first, true);
    EXPECT_FALSE(MainLayer::getInstance().isVisible());
    EXPECT_TRUE(leaveGroupShown());
    // No frame runs between this call and the checks, so the replaced node has to lose its parent
    // inside the call, without a slide.
    places.addUINode(*second, false);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(places.getUINode(), second.get());

    // A looping sound started by a place would go on after it, so leaving has to stop the loops as
    // well.
    SoundManager::getInstance().playLoopEffect("penshui.mp3");
    places.removeUINode();
    EXPECT_TRUE(game().audio.loops.empty());
    EXPECT_EQ(places.getUINode(), nullptr);
    EXPECT_TRUE(MainLayer::getInstance().isVisible());
    EXPECT_FALSE(leaveGroupShown());
    play("wait 0.6");
    EXPECT_FALSE(second->parent()) << "it slides away, then goes";

    // With nothing open, leaving still puts the screen and the main bar right.
    MainLayer::getInstance().setVisible(false);
    // Sets up by hand the state that an open place would leave, hidden screen and leave group
    // included, so that a removal with nothing open has something to restore.
    XinXiLayer::bar().addTool2();
    places.removeUINode();
    EXPECT_TRUE(MainLayer::getInstance().isVisible());
    EXPECT_FALSE(leaveGroupShown());
}

TEST_F(ShellTest, EveryTouchSparklesAndGoesOnBelowExceptDuringADrag) {
    struct Screen final : BaseView {
        // Counts the touch and returns true in one expression, as the count is above zero after
        // the first increment.
        bool onTouchBegan(const Touch&, Event&) override { return ++touches > 0; }
        int touches = 0;
    };
    play("wait 1");
    const Ref<Screen> screen = make<Screen>();
    MainLayer::getInstance().addUINode(screen.get());
    // Finds sparkles by their exact position. Each tap in this test uses a point of its own, so a
    // sparkle left from an earlier tap is not counted again.
    const auto sparklesAt = [](Vec2 point) {
        return std::ranges::count_if(EffectLayer::getInstance().children(),
                                     [&](const Node* child) { return child->position() == point; });
    };
    play("tap 300 200");
    EXPECT_EQ(sparklesAt({300, 200}), 1);
    EXPECT_EQ(screen->touches, 1);

    Node& dragged = EffectLayer::getInstance().add<Node>();
    // The name alone marks a drag in progress: while a child so named is in the effect layer, taps
    // still sparkle but do not reach the screen.
    dragged.setName("drop_view");
    play("tap 400 250");
    EXPECT_EQ(sparklesAt({400, 250}), 1);
    EXPECT_EQ(screen->touches, 1) << "a second finger must not act while something is dragged";

    // Nor does one act on the old screen while the curtain falls over it.
    dragged.removeFromParent();
    ScreenManager::getInstance().changeScene(SCENE_JIA);
    play("wait 0.2\ntap 500 300");
    EXPECT_EQ(sparklesAt({500, 300}), 1);
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(ShellTest, ABannerLiftsTheGameAndStaysAwayOnceClosed) {
    // A banner that comes while no screen wants one waits for the first screen that does.
    goTo(SCENE_HOME);
    play("host onBannerSuccess\nexpect not shown banner_bg");
    EXPECT_EQ(MainLayer::getInstance().position().y, 0);
    ScreenManager::getInstance().changeScene(SCENE_JIA);
    // The lift is the banner's height of 50 and a margin of 15, so 65. The UI layer rises by half
    // of that, 32.5, and the HUD's bar stays at the bottom edge.
    play("wait 1.4\nexpect shown banner_bg");
    EXPECT_EQ(MainLayer::getInstance().position().y, 65);
    EXPECT_EQ(UiLayer::getInstance().position().y, 32.5f);
    EXPECT_EQ(shown("zhu_xinxi").worldPosition().y, 0);

    play("host onBannerClose\nevents");
    EXPECT_EQ(MainLayer::getInstance().position().y, 0);
    goTo(SCENE_BUXINGJIE);
    // The close keeps banners away for two minutes, so the first change asks for none. After 120
    // more seconds the next screen that wants one asks again.
    play("expect not host showBanner\nwait 120");
    goTo(SCENE_JIA);
    play("expect host showBanner\nexpect not shown banner_bg");
    // A height below zero counts as zero, which leaves just the margin of 15.
    play("answer getBannerHeight -500\nhost onBannerSuccess");
    EXPECT_EQ(MainLayer::getInstance().position().y, 15) << "a banner of less than no height must not sink the game";
}

TEST_F(ShellTest, AVideoPaysOnceAndNeverARequesterThatIsGone) {
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    const Ref<Witness> dialog = UiLayer::getInstance().add<Witness>();
    // Makes a video ready, names the dialog as the one to be paid, and reports the video as open,
    // in that order.
    const auto ask = [&] {
        play("host onRewardVideoSuccess");
        videos.setOpenLock(dialog.get());
        videos.onRewardVideoOpen();
    };
    ask();
    // The host reports the completion twice, and the second report must find nobody left to pay.
    play("expect shown video_loading\nhost onRewardVideoCloseComplete\nhost onRewardVideoCloseComplete");
    EXPECT_EQ(dialog->payments, 1);

    ask();
    play("host onRewardVideoClose\nexpect not shown video_loading");
    // Leaving the tree makes the requester count as gone although the reference still holds it, so
    // the completion that follows adds no payment.
    dialog->removeFromParent();
    play("host onInterstitialCloseComplete");
    EXPECT_EQ(dialog->payments, 1);
}

TEST_F(ShellTest, AVideoUnlocksEveryToolOfTheSameNameAndNumberForTheRun) {
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    // Makes a fresh node for each call, so a lock can be known only from the name and the number,
    // never from the node itself.
    const auto tool = [](std::string_view name, int number) -> Node& {
        Node& made = UiLayer::getInstance().add<Node>();
        made.setName(name);
        made.setTag(number);
        made.setSize({100, 50});
        return made;
    };
    for (const auto& [name, number, locked] : {std::tuple{"icon_tiandian1_shaozi", 2, false},
                                               {"icon_tiandian1_shaozi", 4, true},
                                               {"icon_tiandian3_zhuangshi", 6, true},
                                               {"icon_tiandian3_zhuangshi", 7, false},
                                               {"icon_langman_yifu", 2, false}}) {
        EXPECT_EQ(videos.getNodeIsLock(tool(name, number)), locked) << name << " " << number;
    }

    Node& straw = tool("icon_tiandian1_shaozi", 4);
    Node& twin = tool("icon_tiandian1_shaozi", 4);
    videos.addNodeLock(straw);
    ASSERT_TRUE(straw.find("lock_rewardvideo"));
    // The lock sits at half the tool's width of 100 and 10 above its lower edge.
    EXPECT_EQ(straw.child("lock_rewardvideo").position(), (Vec2{50, 10}));

    // With no video ready nothing shows, but the tool waits for the next one.
    videos.onClickNodeLock(straw);
    play("expect not shown video_loading\nexpect not host showRewardVideo");
    EXPECT_EQ(videos.getOpenLock(), &straw);
    play("host onRewardVideoSuccess");
    videos.onClickNodeLock(straw);
    play("expect shown video_loading\nhost onRewardVideoCloseComplete\nwait 0.3\nexpect not shown video_loading");
    EXPECT_FALSE(straw.find("lock_rewardvideo"));
    // The twin never had a lock node added and was not clicked. It counts as unlocked because the
    // unlocking is kept by name and number.
    EXPECT_FALSE(videos.getNodeIsLock(twin));
    EXPECT_EQ(videos.getOpenLock(), nullptr);
}

TEST_F(ShellTest, TheSettingsFanSwitchesSoundAndClosesOnATapBesideIt) {
    ButtonLayer& bar = ButtonLayer::getInstance();
    bar.setVisible(true);
    // The first tap opens the fan, the second hits the sound switch in it, and the wait between
    // them lets the fan finish opening.
    play("wait 1\ntap 54 714\nwait 1\ntap 54 616");
    EXPECT_FALSE(SoundManager::getInstance().getSoundFlag());
    // The tap beside the fan closes it, so the last tap finds no switch. Were the fan still open,
    // the sound would be switched back on.
    play("tap 500 300\nwait 1\ntap 54 616");
    EXPECT_FALSE(SoundManager::getInstance().getSoundFlag());
}

using ConsentTest = GameTest;

TEST_F(ConsentTest, NothingButTheDialogUntilAgreedAndTheBackKeyOnlyAfter) {
    const auto exitDialogs = [] {
        return std::ranges::count_if(runningScene().children(),
                                     [](const Node* child) { return child->name() == "tuichu_view"; });
    };
    play("start\nexpect shown YinSiView\nback");
    EXPECT_EQ(exitDialogs(), 0);

    // Back from the background, a fresh dialog pops in again, and is deaf until it has.
    play("wait 1\nbackground\nforeground\nexpect shown YinSiView\nwait 0.3\ntap agree\nexpect stored yinsi_agree null");
    // The fresh dialog replaces the old one; a second child here would mean that two lie over each
    // other.
    EXPECT_EQ(MainLayer::getInstance().children().size(), 1U);

    play("wait 0.5");
    // The place is read once and tapped twice by its coordinates, so the second tap does not
    // depend on what the first did to the button. The double tap must still ask for the authority
    // only once.
    const Vec2 centre = shown("agree").worldBox().centre();
    const std::string agree = engine::format("tap {} {}\n", static_cast<int>(centre.x), static_cast<int>(centre.y));
    play(agree + agree + "wait 1\nexpect scene 1\nexpect stored yinsi_agree true");
    EXPECT_EQ(std::ranges::count(game().host.calls, "showAuthority"), 1);
    play("background\nforeground\nexpect not shown YinSiView\nback\nback");
    EXPECT_EQ(exitDialogs(), 1);
}

TEST_F(ShellTest, TheBarsTimersAreNeitherCancelledNorStretched) {
    ButtonLayer& bar = ButtonLayer::getInstance();
    // Asking uses up the permission: the first call gives true, the next false, and it comes back
    // after ten seconds.
    EXPECT_TRUE(bar.getCanBeShowFull());
    EXPECT_FALSE(bar.getCanBeShowFull());
    play("wait 10.1");
    EXPECT_TRUE(bar.getCanBeShowFull());

    // A second close of the banner does not put off the first one's two minutes.
    play("host onBannerClose\nwait 60\nhost onBannerClose\nwait 59.9");
    // At 119.9 seconds after the first close the banner is still kept away. At 120.1 it is free,
    // though the second close is then only 60.1 seconds old.
    EXPECT_TRUE(SDKManager::getInstance().getBannerClose());
    play("wait 0.2");
    EXPECT_FALSE(SDKManager::getInstance().getBannerClose());
}

TEST(PrivacyPolicy, HtmlBecomesPlainLines) {
    // Line breaks and paragraph ends become line ends, so an empty paragraph leaves an empty line.
    // Each entity becomes one space, whatever it stands for, and a lone angle bracket stays as
    // text. Empty input still gives one line end.
    for (const auto& [html, text] : {std::pair{"<p>a<br/>b</p><p></p><p>c</p>", "a\nb\n\nc\n"},
                                     {"a&amp;&#1;b", "a  b\n"},
                                     {"a < b", "a < b\n"},
                                     {"a > b <i>c", "a > b \n"},
                                     {"", "\n"}}) {
        YinSiZhengCeManager policy;
        policy.decodeNeiRong(html);
        EXPECT_EQ(policy.getYinSiNeiRong(), text) << html;
    }
}
