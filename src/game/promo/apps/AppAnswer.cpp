#include "game/promo/apps/AppAnswer.h"

#include "game/Json.h"

namespace game {

namespace {

/// No real name or address is longer, and a label would labour over one that was.
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestAddress = 4096;

std::string textOf(const Json& entry, const char* name, std::size_t longest = kLongestAddress) {
    const Json& text = memberOf(entry, name);
    return text.IsString() && text.GetStringLength() <= longest ? text.GetString() : "";
}

}  // namespace

std::vector<APP_TYPE> readApps(std::string_view answer, std::size_t most) {
    rapidjson::Document document;
    // Without recursion, since the depth is the server's choice.
    document.Parse<rapidjson::kParseIterativeFlag>(answer.data(), answer.size());
    const Json& entries = memberOf(memberOf(document, "data"), "apps");
    if (!entries.IsArray()) return {};

    std::vector<APP_TYPE> apps;
    for (const Json& entry : entries.GetArray()) {
        if (apps.size() == most) break;
        const Json& id = memberOf(entry, "app_id");
        APP_TYPE app{.app_id = id.IsInt() ? id.GetInt() : 0,
                     .app_name = textOf(entry, "app_name", kLongestName),
                     .app_link = textOf(entry, "app_link"),
                     .app_image = textOf(entry, "app_image"),
                     .ac_image2 = textOf(entry, "ac_image2"),
                     .ac_image1 = textOf(entry, "ac_image1")};
        if (!app.app_name.empty() && !app.app_link.empty()) apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace game
