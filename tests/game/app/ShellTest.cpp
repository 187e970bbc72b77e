#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/privacy/YinSiZhengCeManager.h"
#include "game/framework/effects/SoundManager.h"
#include "play/GameTest.h"

#include <algorithm>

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
