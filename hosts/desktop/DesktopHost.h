#pragma once

#include "engine/ports/Host.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace desktop {

/// The host's services on a desktop. It shows no advertisements: a splash closes at once, no banner ever loads, and a
/// video is always ready and over after a moment.
class DesktopHost final : public engine::Host {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Browser = std::function<void(const std::string& link)>;

    DesktopHost(int language, std::filesystem::path pictureFolder, Browser browser);

    void call(std::string_view method) override;
    void call(std::string_view method, std::string_view text) override;
    std::optional<std::string> ask(std::string_view method) override;

    /// Makes the reports that are due. To be called between frames.
    void report(Time now);
    bool isQuitting() const { return quitting_; }

private:
    struct Report {
        std::string_view entry;
        Time due;
    };

    std::string freshPicturePath() const;

    int language_;
    std::filesystem::path pictureFolder_;
    Browser browser_;
    Time now_;
    std::vector<Report> reports_;
    bool quitting_ = false;
};

}  // namespace desktop
