#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/app/privacy/YinSiZhengCeManager.h"
#include "game/framework/effects/SoundManager.h"
#include "play/GameTest.h"

#include <algorithm>
#include <ranges>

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
    void SetUp() override { play("set yinsi_agree true\nset xuanze_juese 1\nanswer getBannerHeight 50\nstart"); }
    void goTo(CURRENTSCENE scene) {
        ScreenManager::getInstance().changeScene(scene);
        play("wait 3.1");
    }
};

}  // namespace

TEST_F(ShellTest, OnlyAStudioThatWasBuiltIsAskedForTheFace) {
    ScreenManager& screens = ScreenManager::getInstance();
    screens.changeScene(SCENE_HUAZHUANG);
    goTo(SCENE_HOME);
    play("expect shown HomeView\nexpect not shown LoadingView\nexpect not host showInterstitial");

    goTo(SCENE_HUAZHUANG);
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
        const auto before = static_cast<std::ptrdiff_t>(calls.size());
        goTo(static_cast<CURRENTSCENE>(scene));
        std::vector<std::string> asked;
        std::ranges::copy_if(calls | std::views::drop(before), std::back_inserter(asked),
                             [](const std::string& call) { return call.starts_with("show"); });
        EXPECT_EQ(asked, adverts) << scene;
        for (const std::string_view name : XinXiLayer::kViewNames)
            EXPECT_EQ(XinXiLayer::getInstance().child(name).isVisible(), hud) << scene << " " << name;
        EXPECT_TRUE(passing.isVisible()) << scene;
        EXPECT_EQ(game().audio.music, music) << scene;
    }
    EXPECT_EQ(MainLayer::getInstance().children().size(), 0U) << "a number that names no screen builds none";
}

TEST_F(ShellTest, ABannerLiftsTheGameAndStaysAwayOnceClosed) {
    goTo(SCENE_JIA);
    play("host onBannerSuccess\nexpect shown banner_bg");
    EXPECT_EQ(MainLayer::getInstance().position().y, 65);
    EXPECT_EQ(UiLayer::getInstance().position().y, 32.5f);
    EXPECT_EQ(shown("zhu_xinxi").worldPosition().y, 0);

    play("host onBannerClose\nevents");
    EXPECT_EQ(MainLayer::getInstance().position().y, 0);
    goTo(SCENE_BUXINGJIE);
    play("expect not host showBanner\nwait 120");
    goTo(SCENE_JIA);
    play("expect host showBanner\nexpect not shown banner_bg");
    play("answer getBannerHeight -500\nhost onBannerSuccess");
    EXPECT_EQ(MainLayer::getInstance().position().y, 15) << "a banner of less than no height must not sink the game";
}

TEST_F(ShellTest, AVideoPaysOnceAndNeverARequesterThatIsGone) {
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    const Ref<Witness> dialog = UiLayer::getInstance().add<Witness>();
    const auto ask = [&] {
        play("host onRewardVideoSuccess");
        videos.setOpenLock(dialog.get());
        videos.onRewardVideoOpen();
    };
    ask();
    play("expect shown video_loading\nhost onRewardVideoCloseComplete\nhost onRewardVideoCloseComplete");
    EXPECT_EQ(dialog->payments, 1);

    ask();
    play("host onRewardVideoClose\nexpect not shown video_loading");
    dialog->removeFromParent();
    play("host onInterstitialCloseComplete");
    EXPECT_EQ(dialog->payments, 1);
}

TEST_F(ShellTest, TheSettingsFanSwitchesSoundAndClosesOnATapBesideIt) {
    ButtonLayer& bar = ButtonLayer::getInstance();
    bar.setVisible(true);
    play("wait 1\ntap 54 714\nwait 1\ntap 54 616");
    EXPECT_FALSE(SoundManager::getInstance().getSoundFlag());
    play("tap 500 300\nwait 1\ntap 54 616");
    EXPECT_FALSE(SoundManager::getInstance().getSoundFlag());
}

TEST(PrivacyPolicy, HtmlBecomesPlainLines) {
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
