#pragma once

#include "engine/scene/Sprite.h"
#include "game/promo/apps/AppManager.h"
#include "play/EconomyTest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace game {

/// A game whose lists of other apps come from a real server. Each list has apps such as "huobao3" until a test says
/// otherwise, and an app's link is "store?id=" and its name.
class PromoTest : public EconomyTest {
protected:
    PromoTest() {
        prepare({.server = server.url()});
        serveApps(kExitApps, 5);
        serveApps(kNewApps, 8);
        serveApps(kPopularApps, 20);
    }

    static std::string pathOf(const AppList& list) {
        return format("/port/api/appList?type={}&source_id=4", list.type);
    }
    static std::string entry(std::string_view name, std::string_view icon) {
        return format(R"({"app_id": 7, "app_name": "{}", "app_link": "store?id={}", "app_image": "{}"})", name, name,
                      icon);
    }
    std::string entry(std::string_view name) const { return entry(name, server.url(format("/icon?{}", name))); }

    void serveEntries(const AppList& list, const std::vector<std::string>& entries) {
        std::string joined;
        for (const std::string& one : entries) joined += (joined.empty() ? "" : ",") + one;
        server.serve(pathOf(list), {.body = R"({"data": {"apps": [)" + joined + "]}}"});
    }
    void serveApps(const AppList& list, int count) {
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) entries.push_back(entry(format("{}{}", list.name, i)));
        serveEntries(list, entries);
    }
    /// Serves a plain picture of that size, followed by that many bytes past its end, once the game is running.
    void serveIcon(const std::string& path = "/icon", int width = 40, int height = 30, std::size_t trailing = 0) {
        const std::filesystem::path file = folder.path() / "icon.png";
        ASSERT_TRUE(assets().savePng(Image::filled(width, height, {200, 80, 160}), file));
        std::ostringstream content;
        content << std::ifstream(file, std::ios::binary).rdbuf();
        server.serve(path, {.body = content.str() + std::string(trailing, '\0')});
    }
    /// Starts on the world map, with the icons being served but no list asked for.
    void begin() {
        resume();
        serveIcon();
    }

    long requestsFor(std::string_view start) const {
        return std::ranges::count_if(server.requests(),
                                     [&](const std::string& path) { return path.starts_with(start); });
    }
    /// The slots in that holder that show a downloaded picture.
    std::vector<Node*> filled(std::string_view holder) {
        std::vector<Node*> slots = shown(holder).children();
        std::erase_if(slots, [](const Node* slot) {
            return !slot->isVisible() || std::ranges::none_of(slot->children(), [](Node* part) {
                const auto* icon = part->as<Sprite>();
                return icon && icon->image().empty() && icon->size().width > 0;
            });
        });
        return slots;
    }

    LoopbackServer server;
    TempFolder folder;
    LogCapture log;
};

}  // namespace game
