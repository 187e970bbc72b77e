#include "game/promo/apps/AppAnswer.h"

#include "game/Json.h"

namespace game {

namespace {

/// No real name or address is longer, and a label would labour over one that was.
constexpr std::size_t kLongestName = 256;
constexpr std::size_t kLongestAddress = 4096;

/// The number of bytes of the character that the byte begins, and the range of the byte after it, which keeps out
/// overlong forms, surrogates and everything past U+10FFFF. No bytes for one that begins none.
struct Lead {
    std::size_t bytes = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1};
    if (byte < 0xC2) return {};
    if (byte < 0xE0) return {2};
    if (byte == 0xE0) return {3, 0xA0};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte < 0xF0) return {3};
    if (byte == 0xF0) return {4, 0x90};
    if (byte < 0xF4) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

/// The text with each piece that is not UTF-8 replaced by U+FFFD: a piece is as much of one character as is well
/// formed, or a single byte.
std::string validText(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
        std::size_t good = 1;
        for (; good < lead.bytes && at + good < text.size(); ++good) {
            const auto byte = static_cast<unsigned char>(text[at + good]);
            if (byte < (good == 1 ? lead.low : 0x80) || byte > (good == 1 ? lead.high : 0xBF)) break;
        }
        if (good == lead.bytes) {
            valid += text.substr(at, good);
        } else {
            valid += "\xEF\xBF\xBD";
        }
        at += good;
    }
    return valid;
}

/// The text of that member; empty when it is missing or holds no text.
std::string_view textOf(const Json& entry, const char* name) {
    const Json& text = memberOf(entry, name);
    return text.IsString() ? std::string_view{text.GetString(), text.GetStringLength()} : std::string_view{};
}

/// The picture addresses are read like the link, but one past any real length is read as none.
std::string addressOf(const Json& entry, const char* name) {
    const std::string_view address = textOf(entry, name);
    return std::string{address.size() <= kLongestAddress ? address : std::string_view{}};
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
        // What is no object is no entry.
        if (!entry.IsObject()) continue;
        const std::string_view name = textOf(entry, "app_name");
        const std::string_view link = textOf(entry, "app_link");
        // A name or link longer than any real one is the server's mischief.
        if (name.size() > kLongestName || link.size() > kLongestAddress) continue;
        const Json& id = memberOf(entry, "app_id");
        apps.push_back({.app_id = id.IsInt() ? id.GetInt() : 0,
                        .app_name = validText(name),
                        .app_link = validText(link),
                        .app_image = addressOf(entry, "app_image"),
                        .ac_image2 = addressOf(entry, "ac_image2"),
                        .ac_image1 = addressOf(entry, "ac_image1")});
    }
    return apps;
}

}  // namespace game
