/*
 * Plays the host's part from a table of delayed reports. `call` queues the matching rows, due from
 * the time of the last `report`, and `report` hands the due ones to the game, so none is handed
 * over within `call` itself.
 */
#include "desktop/DesktopHost.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/app/host/HostEntries.h"

#include <algorithm>
#include <utility>

namespace desktop {

using namespace std::chrono_literals;
using engine::format;

namespace {

/// What the host reports when the game calls it, and how much later.
struct Reaction {
    std::string_view method;
    std::string_view entry;
    std::chrono::milliseconds delay;
};

// Rows that share a method are all queued, in this order: `showRewardVideo` at time t puts the
// close before the success, both due at t + 1200 ms.
constexpr Reaction kReactions[] = {
    {"showSplash", "onSplashClose", 0ms},
    {"onAllInit", "setAppList", 0ms},
    {"onAllInit", "onRewardVideoSuccess", 0ms},
    {"showRewardVideo", "onRewardVideoCloseComplete", 1200ms},
    {"showRewardVideo", "onRewardVideoSuccess", 1200ms},
};

bool isWebLink(std::string_view link) {
    // Unsigned, since the bytes of non-ASCII letters are negative in a signed char and would pass
    // for control characters.
    const bool plain = std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
    return plain && (link.starts_with("http://") || link.starts_with("https://"));
}

}  // namespace

DesktopHost::DesktopHost(int language, std::filesystem::path pictureFolder, Browser browser)
    : language_(language), pictureFolder_(std::move(pictureFolder)), browser_(std::move(browser)) {}

void DesktopHost::call(std::string_view method) {
    if (method == "onExit") quitting_ = true;
    for (const Reaction& reaction : kReactions) {
        if (reaction.method == method) reports_.push_back({reaction.entry, now_ + reaction.delay});
    }
}

void DesktopHost::call(std::string_view method, std::string_view text) {
    if (method == "onApp" && isWebLink(text)) browser_(std::string(text));
}

std::optional<std::string> DesktopHost::ask(std::string_view method) {
    if (method == "getLanguage") return std::to_string(language_);
    if (method == "getSDPictures") return freshPicturePath();
    return std::nullopt;
}

void DesktopHost::report(Time now) {
    now_ = now;
    // The list is emptied first, so an entry that leads back into `call` can add to it without
    // upsetting this loop; its report waits for the next round.
    for (const Report& waiting : std::exchange(reports_, {})) {
        if (waiting.due <= now) {
            game::callHostEntry(waiting.entry);
        } else {
            reports_.push_back(waiting);
        }
    }
}

std::string DesktopHost::freshPicturePath() const {
    std::error_code error;
    std::filesystem::create_directories(pictureFolder_, error);
    // With 1 and 2 taken this gives "Pelmarin 3.png"; an error from the filesystem ends the
    // search, and the answer is empty.
    for (int number = 1; !error; ++number) {
        const std::filesystem::path path = pictureFolder_ / format("Pelmarin {}.png", number);
        if (!std::filesystem::exists(path, error) && !error) return path;
    }
    engine::logLine(format("cannot save a picture in {}: {}", pictureFolder_.string(), error.message()));
    return {};
}

}  // namespace desktop
