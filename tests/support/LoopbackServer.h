#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// A real HTTP server on a free loopback port. A path that it was told nothing about is answered with 404.
/// It also exempts loopback from any proxy that the environment names.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Further header lines, each ending in "\r\n". With no Content-Length, the body ends with the connection.
        std::string headers;
        /// Keeps the connection open and never answers.
        bool stalls = false;
    };

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Gives that reply to every request for the path, whatever its query. A path with a query goes before that.
    void serve(const std::string& path, Reply reply);
    /// The full address of a path such as "/news".
    std::string url(std::string_view path = "") const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;

private:
    void run();
    void sendAll(int client, std::string_view text) const;
    Reply replyTo(const std::string& target);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> closing_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
