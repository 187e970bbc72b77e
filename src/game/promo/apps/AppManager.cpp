#include "game/promo/apps/AppManager.h"

#include "engine/action/Actions.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/services/HttpClient.h"
#include "game/data/DataManager.h"
#include "game/promo/apps/AppAnswer.h"

namespace game {

namespace {

/// In the order in which their icons are fetched.
constexpr const AppList* kLists[] = {&kExitApps, &kNewApps, &kPopularApps};
constexpr std::string_view kDownloaderName = "http_request_node";
/// With this many popular apps there is room to keep the badges apart.
constexpr int kAppsForSpreadBadges = 15;

const std::string& server() { return Engine::current().settings().server; }
std::string listTag(const AppList& list) { return format("http_{}_app", list.name); }
std::string iconTag(const AppList& list, std::string_view name) { return format("{}_{}", list.name, name); }
/// Whether the address names the web. Its scheme may be written in capitals.
bool isWebAddress(std::string_view url) {
    const auto sameLetter = [](char letter, char lower) {
        return (letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter) == lower;
    };
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() >= scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter);
    };
    return startsWith("http://") || startsWith("https://");
}
void logFailure(const HttpResponse& response) { logLine(format("http fail: {}", response.error)); }

std::string packageOf(const APP_TYPE& app) {
    const std::size_t sign = app.app_link.find('=');
    return sign == std::string::npos ? app.app_link : app.app_link.substr(sign + 1);
}

}  // namespace

void AppManager::addTuiChuAppHttp() { requestList(kExitApps); }
void AppManager::addXinAppHttp() { requestList(kNewApps); }
void AppManager::addHuoBaoAppHttp() { requestList(kPopularApps); }
void AppManager::addPngHttp(int index) { requestIcon(kNewApps, index); }
void AppManager::addPngHttp2(int index) { requestIcon(kExitApps, index); }
void AppManager::addPngHttp3(int index) { requestIcon(kPopularApps, index); }

void AppManager::requestList(const AppList& list) {
    if (ishadValueFromVector(httpTags_, listTag(list))) return;
    httpTags_.push_back(listTag(list));
    http().get(format("{}/port/api/appList?type={}&source_id=4", server(), list.type),
               [this, &list](const HttpResponse& response) { onResponseCallback(list, response); });
}

void AppManager::onResponseCallback(const AppList& list, const HttpResponse& response) {
    if (!response.succeeded()) {
        // Asking again would not make a list smaller: it keeps its tag, and stays not ready for the rest of the run.
        if (response.tooLarge) {
            return logLine(format("http fail: {}; the {} list is not asked for again", response.error, list.name));
        }
        std::erase(httpTags_, listTag(list));
        // The client holds each failure back for longer, so this never floods the server.
        requestList(list);
        return logFailure(response);
    }
    if (list.isReady()) return;
    DataManager& data = DataManager::getInstance();
    const std::vector<std::string> installed = data.getAppList();
    for (APP_TYPE& app : readApps(response.body, kMostApps)) takeApp(list, std::move(app), installed);
    if (&list == &kPopularApps) scatterBadges();
    if (!std::ranges::all_of(kLists, &AppList::isReady)) return;
    data.setISAPPQUEST(true);
    startIconDownloads();
}

void AppManager::takeApp(const AppList& list, APP_TYPE app, const std::vector<std::string>& installed) {
    this->*list.answered = true;
    const bool isInstalled = ishadValueFromVector(installed, packageOf(app));
    traceLine(format("AppList : package_name = {} is {}installed", packageOf(app), isInstalled ? "" : "not "));
    if (isInstalled || ishadValueFromVector(list.apps(), app)) return;
    traceLine(format("AppList : {}", listTag(list)));
    traceLine(format("http {}_app name:{}\niamge:{}\nimage1:{}\nimage2:{}", list.name, app.app_name, app.app_image,
                     app.ac_image1, app.ac_image2));
    list.apps().push_back(std::move(app));
}

void AppManager::scatterBadges() {
    const int count = kPopularApps.count();
    // One badge is in the first row, where it is seen without scrolling.
    Bottom_New[0] = chance().below(6);
    if (count == 0) return;
    for (std::size_t badge = 1; badge < Bottom_New.size(); ++badge) Bottom_New[badge] = chance().below(count);
    if (count < kAppsForSpreadBadges) return;
    for (int badge = getNotGoodIndex(); badge != kAllGood; badge = getNotGoodIndex()) {
        Bottom_New[badge] = chance().below(count);
        traceLine("AppList : while (true)");
    }
}

int AppManager::getNotGoodIndex() {
    std::ranges::sort(Bottom_New);
    const int badges = static_cast<int>(Bottom_New.size());
    for (int i = 0; i < badges; ++i) traceLine(format("AppList : Bottom_New[{}] = {}", i, Bottom_New[i]));
    for (int i = 0; i + 1 < badges; ++i) {
        if (const int gap = Bottom_New[i + 1] - Bottom_New[i]; gap < 2) return i + gap;
    }
    return kAllGood;
}

void AppManager::startIconDownloads() {
    Scene* scene = Engine::current().scene();
    if (!scene || scene->find(kDownloaderName)) return;
    Node& downloader = scene->add<Node>();
    downloader.setName(kDownloaderName);
    downloader.run(forever(after(0.02f, [this] { requestNextIcon(); })));
}

void AppManager::requestNextIcon() {
    for (const AppList* list : kLists) {
        for (int index = list->count() - 1; index >= 0; --index) {
            if (!list->apps()[index].image) return requestIcon(*list, index);
        }
    }
}

void AppManager::requestIcon(const AppList& list, int index) {
    if (index < 0 || index >= list.count()) return;
    const APP_TYPE& app = list.apps()[index];
    if (app.image || ishadValueFromVector(pngTags_, iconTag(list, app.app_name))) return;
    if (!isWebAddress(app.app_image)) return takeIcon(list, app.app_name, {});
    pngTags_.push_back(iconTag(list, app.app_name));
    fetchIcon(list, app.app_name, app.app_image);
    // The client holds back the answer of an address that is failing: the bare icon stands in while it waits.
    if (http().isFailing(app.app_image)) takeIcon(list, app.app_name, {});
}

void AppManager::fetchIcon(const AppList& list, const std::string& name, const std::string& url) {
    http().get(url, [this, &list, name, url](const HttpResponse& response) {
        onResponseCallbackApp(list, name, url, response);
    });
}

void AppManager::onResponseCallbackApp(const AppList& list, const std::string& name, const std::string& url,
                                       const HttpResponse& response) {
    if (response.succeeded()) {
        // A body larger than any real icon is no picture, like one that does not decode.
        const bool fits = response.body.size() <= kLargestIconBody;
        return takeIcon(list, name, fits ? assets().decode(response.body, kLargestIconSide) : Image{}, true);
    }
    logFailure(response);
    // The bare icon stands in, in every list that shows the address, so that the views that show the app go on to
    // the next.
    standInFor(url);
    // Asking again would not make a body smaller. Any other failure is asked again at once, and stays asked for: the
    // client holds each failure back for longer, so this never floods the server.
    if (!response.tooLarge) fetchIcon(list, name, url);
}

void AppManager::standInFor(const std::string& url) {
    for (const AppList* list : kLists) {
        for (int index = 0; index < list->count(); ++index) {
            const APP_TYPE& app = list->apps()[index];
            if (app.app_image != url || app.image) continue;
            // Its own request, held back as every request for the address is, brings the real icon.
            requestIcon(*list, index);
            takeIcon(*list, app.app_name, {});
        }
    }
}

void AppManager::takeIcon(const AppList& list, const std::string& name, Image icon, bool answered) {
    const TextureRef texture = Texture::of(std::move(icon));
    for (APP_TYPE& app : list.apps()) {
        // A bare icon only gives way to one that shows something.
        if (app.app_name != name || (app.image && (hasPicture(app.image) || !hasPicture(texture)))) continue;
        app.image = texture;
        if (answered && &list == &kExitApps) traceLine("http png success");
    }
}

void addTongJi(int app_id) { http().get(format("{}/port/api/appDown?app_id={}", server(), app_id), {}); }

}  // namespace game
