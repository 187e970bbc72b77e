#pragma once

#include "engine/ports/HttpTransport.h"

#include <filesystem>

namespace platform {

/// Stands in for the game's server with the files of a folder, and opens no socket. The folder holds "privacy.html",
/// the app lists "apps_TYPE.json", and the pictures that those name.
class BundledTransport final : public engine::HttpTransport {
public:
    /// The address under which the folder answers. No real server can have it.
    static constexpr std::string_view kServer = "https://bundled.invalid";

    /// The base address for the game: that server's without a closing slash, or the folder's when there is none.
    static std::string addressFor(const std::string& server) {
        return server.empty() ? std::string(kServer) : server.substr(0, server.find_last_not_of('/') + 1);
    }

    explicit BundledTransport(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void start(int id, const std::string& url) override { answers_.push_back({id, answer(url)}); }
    std::vector<Finished> poll() override;

private:
    engine::HttpResponse answer(std::string_view url) const;
    engine::HttpResponse file(std::string_view name) const;

    std::filesystem::path folder_;
    std::vector<Finished> answers_;
};

}  // namespace platform
