#pragma once

#include "engine/ports/Host.h"
#include "game/Basics.h"

namespace game {

/// The game's side of the bridge to its host. It also keeps the layers clear of the host's banner.
class SDKManager : public Singleton<SDKManager> {
public:
    /// The name, in the scene, of the strip behind the banner.
    static constexpr std::string_view kBannerBackdrop = "banner_bg";

    /// Whether the game wants a banner.
    GAME_PROPERTY(bool, BannerVisible);
    /// Whether the host has loaded one.
    GAME_PROPERTY(bool, BannerSuccess);
    /// Whether the player closed it a short while ago, so that none is asked for.
    GAME_PROPERTY(bool, BannerClose);

    /// Asks for a banner, on the screens that have room for one.
    void showBanner();
    /// Moves the layers up, out of the banner's way.
    void changeBanner();
    /// Puts the layers back, and has the host hide the banner.
    void hideBanner();
    /// The room that the banner needs, in pixels: the host's banner, within the window, and a gap.
    int getBannerHeight();
    /// The host has loaded a banner.
    void onBannerSuccess();
    /// The player has closed the banner.
    void onBannerClose();

    /// Whether a rewarded video is ready.
    bool isRewardVideoLoader();
    /// Mutes the music, and has the host show the video.
    void showRewardVideo();
    /// The host has a video ready.
    void onRewardVideoSuccess();
    /// The video is over: watched to its end, or closed early.
    void onRewardVideoClose(bool complete);

    /// Asks the host for a full-screen advertisement, a splash, its own exit dialog, whatever it offers for the
    /// settings bar's common button, and its page of more games.
    void showInterstial() { host().call("showInterstitial"); }
    void showSplash() { host().call("showSplash"); }
    void showExit() { host().call("showExit"); }
    void showCommon() { host().call("showCommon"); }
    void onMore() { host().call("onMore"); }
    /// Has the host ask for the permissions that it needs.
    void showAuthority() { host().call("showAuthority"); }
    /// Lets the player rate the game.
    void onCommon() { host().call("onCommon"); }
    /// Quits the game.
    void onExit() { host().call("onExit"); }
    /// Tells the host that start-up is complete.
    void onAllInit() { host().call("onAllInit"); }
    /// Opens another app's page in the store.
    void onApp(std::string_view link) { host().call("onApp", link); }
    /// Asks the host for the device's language, and makes it the game's.
    void getLanguage();
    /// Opens the privacy policy over everything else.
    void onYinSiZhengCe();
    /// Marks a moment of play by its number. Nothing is recorded or sent.
    void addFirebase(int /*event*/) {}
};

}  // namespace game
