#pragma once

#include "engine/ports/HttpTransport.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Fetches addresses in the background. Each failure of an address is reported later than the one before, so a caller
/// may ask again at once without flooding the server.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr float kFirstFailureDelay = 0.5f;
    static constexpr float kLongestFailureDelay = 30;

    explicit HttpClient(HttpTransport& transport) : transport_(transport) {}

    /// Begins a request. The callback runs once, in a later `update`, and may make new requests.
    void get(const std::string& url, Callback callback);
    /// Lets that much time pass, and delivers the responses that are due.
    void update(float seconds);
    /// Whether the last answer from that address was a failure, so that one more failure of it is held back.
    bool isFailing(const std::string& url) const { return failureDelays_.contains(url); }

private:
    struct Request {
        std::string url;
        Callback callback;
        std::optional<HttpResponse> response;
        float secondsToWait = 0;
    };

    void receive(Request& request, HttpResponse response);

    HttpTransport& transport_;
    std::map<int, Request> requests_;
    /// How long the last failure of each failing address was held back.
    std::map<std::string, float> failureDelays_;
    int lastId_ = 0;
};

}  // namespace engine
