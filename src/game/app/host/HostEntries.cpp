/*
 * Looks up a host report by name in a constant table and runs its handler. Video and banner
 * reports go to SDKManager, a loaded interstitial sets a flag in DataManager, and the handlers
 * with more to do are separate functions above the table.
 */
#include "game/app/host/HostEntries.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/data/DataManager.h"
#include "game/promo/apps/AppManager.h"

#include <algorithm>

namespace game {

namespace {

using Text = std::string_view;

void onSplashClose(Text) {
    // A report that comes after the logo screen has been left is dropped, so it can't send the
    // player back to the title screen.
    if (ScreenManager::getInstance().getCurrentScene() != SCENE_LOGO) return;
    runningScene().run(after(0.3f, [] { ScreenManager::getInstance().changeScene(SCENE_HOME); }));
}

void setAppList(Text packages) {
    DataManager& data = DataManager::getInstance();
    data.setAppList(DataManager::getStringVector(packages, ","));
    AppManager& apps = AppManager::getInstance();
    apps.addXinAppHttp();
    apps.addHuoBaoAppHttp();
    apps.addTuiChuAppHttp();
}

struct Entry {
    std::string_view method;
    void (*run)(Text);
};

// A completed interstitial shares the path of a video watched to its end, so it rewards a waiting
// requester.
constexpr Entry kEntries[] = {
    {"onRewardVideoClose", [](Text) { SDKManager::getInstance().onRewardVideoClose(false); }},
    {"onRewardVideoCloseComplete", [](Text) { SDKManager::getInstance().onRewardVideoClose(true); }},
    {"onRewardVideoSuccess", [](Text) { SDKManager::getInstance().onRewardVideoSuccess(); }},
    {"noNetwork", [](Text) {}},
    {"isNetwork", [](Text) {}},
    {"onBannerSuccess", [](Text) { SDKManager::getInstance().onBannerSuccess(); }},
    {"onBannerClose", [](Text) { SDKManager::getInstance().onBannerClose(); }},
    {"onInterstitialSuccess", [](Text) { DataManager::getInstance().setInterstitialSuccess(true); }},
    {"onInterstitialCloseComplete", [](Text) { SDKManager::getInstance().onRewardVideoClose(true); }},
    {"setAppList", setAppList},
    {"onSplashClose", onSplashClose},
};

}  // namespace

bool callHostEntry(std::string_view method, std::string_view text) {
    const auto* entry = std::ranges::find(kEntries, method, &Entry::method);
    // True means that the name was found, even for "noNetwork", whose handler does nothing.
    if (entry == std::end(kEntries)) return false;
    entry->run(text);
    return true;
}

}  // namespace game
