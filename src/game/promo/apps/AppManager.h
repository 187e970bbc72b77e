#pragma once

#include "engine/ports/HttpTransport.h"
#include "engine/render/Texture.h"
#include "game/Basics.h"

#include <algorithm>
#include <array>

namespace game {

/// Another app that the game advertises.
struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    /// Its page in a store. What follows the first "=" is its package name.
    std::string app_link;
    /// The address of its icon, and of two pictures that nothing shows.
    std::string app_image;
    std::string ac_image2;
    std::string ac_image1;
    /// None until the icon has come or has failed. An icon that is of no use has no size, and one that failed to come
    /// is bare like that until it comes; a view that shows a bare icon looks for the real one.
    TextureRef image;

    bool operator==(const APP_TYPE& other) const { return app_link == other.app_link; }
};

struct AppList;

/// Whether an app's icon shows something: one that has not come, that failed or that is of no use does not.
inline bool hasPicture(const TextureRef& icon) { return icon && icon->size().width > 0 && icon->size().height > 0; }

/// Fetches three lists of other apps, and their icons, and keeps them for the rest of the run.
class AppManager : public Singleton<AppManager> {
public:
    static constexpr int kBadgePatterns = 6;
    /// What `getNotGoodIndex` gives when the badges are spread well.
    static constexpr int kAllGood = 666;
    /// A list takes no more apps than this, however many the server sends.
    static constexpr std::size_t kMostApps = 120;
    /// No icon is wider or taller than this.
    static constexpr int kLargestIconSide = 1024;
    /// The rows of an icon of the largest side, four bytes a pixel and a filter byte a row.
    static constexpr std::size_t kLargestIconRows =
        std::size_t{kLargestIconSide} * (std::size_t{kLargestIconSide} * Image::kPixelBytes + 1);
    /// The most bytes that a real icon can need: a PNG of the largest side whose rows are stored without compression,
    /// a sixty-fourth more for the framing of its stored blocks (5 bytes in 64 KiB) and of its chunks (12 in 8 KiB),
    /// and 256 KiB for what an editor writes beside the pixels, such as a colour profile. A larger body is no picture.
    static constexpr std::size_t kLargestIconBody = kLargestIconRows + kLargestIconRows / 64 + (256 << 10);

    /// Whether the exit dialog's list, the new one and the popular one have been answered.
    bool IsTuiChu = false;
    bool IsXin = false;
    bool IsHuoBao = false;
    /// Which pattern of badges the new apps wear on the more-apps page.
    int xinNewPattern = chance().below(kBadgePatterns);
    /// The popular apps that wear a badge there.
    std::array<int, 6> Bottom_New{1, 6, 10, 20, 30, 40};
    std::vector<APP_TYPE> tuiChuApps;
    std::vector<APP_TYPE> xinApps;
    std::vector<APP_TYPE> huoBaoApps;
    /// No more-apps page has been closed yet in this run.
    GAME_PROPERTY(bool, isFirst, true);

    /// Asks for a list until it is answered, unless that was done before.
    void requestList(const AppList& list);
    void addTuiChuAppHttp();
    void addXinAppHttp();
    void addHuoBaoAppHttp();

    /// Asks for the icon of one of a list's apps, unless it is there or on its way.
    void requestIcon(const AppList& list, int index);
    /// The same for the new list, the exit dialog's and the popular one.
    void addPngHttp(int index);
    void addPngHttp2(int index);
    void addPngHttp3(int index);

    /// Sorts `Bottom_New`, and gives the place of a badge that is too close to another.
    int getNotGoodIndex();

    template <class T>
    static bool ishadValueFromVector(const std::vector<T>& values, const T& value) {
        return std::ranges::find(values, value) != values.end();
    }

private:
    void onResponseCallback(const AppList& list, const HttpResponse& response);
    void fetchIcon(const AppList& list, const std::string& name, const std::string& url);
    void onResponseCallbackApp(const AppList& list, const std::string& name, const std::string& url,
                               const HttpResponse& response);
    void takeApp(const AppList& list, APP_TYPE app, const std::vector<std::string>& installed);
    /// Gives the icon to the apps of that name that have none, or only a bare one. `answered` when it was downloaded.
    void takeIcon(const AppList& list, const std::string& name, Image icon, bool answered = false);
    /// Gives the bare icon to every app, in any list, whose icon is at that address and has not come, and asks for it.
    void standInFor(const std::string& url);
    void scatterBadges();
    void startIconDownloads();
    void requestNextIcon();

    /// The icons that were asked for, and are still asked for or came; the lists that were asked for, and have not
    /// failed since, or came too large.
    std::vector<std::string> pngTags_;
    std::vector<std::string> httpTags_;
};

/// One of the three lists: what the server and the log call it, and where the manager keeps it.
struct AppList {
    int type;
    std::string_view name;
    std::vector<APP_TYPE> AppManager::*entries;
    bool AppManager::*answered;

    std::vector<APP_TYPE>& apps() const { return AppManager::getInstance().*entries; }
    int count() const { return static_cast<int>(apps().size()); }
    bool isReady() const { return AppManager::getInstance().*answered; }
};

inline constexpr AppList kExitApps{1, "tuichu", &AppManager::tuiChuApps, &AppManager::IsTuiChu};
inline constexpr AppList kNewApps{2, "xin", &AppManager::xinApps, &AppManager::IsXin};
inline constexpr AppList kPopularApps{5, "huobao", &AppManager::huoBaoApps, &AppManager::IsHuoBao};

/// Tells the server that an app was downloaded.
void addTongJi(int app_id);

}  // namespace game
