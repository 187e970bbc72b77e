/*
 * Keeps each request under a number until its answer has arrived and its wait is over; update
 * counts waits down, takes in answers and then runs callbacks.
 */
#include "engine/services/HttpClient.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

void HttpClient::get(const std::string& url, Callback callback) {
    requests_[++lastId_] = {url, std::move(callback)};
    transport_.start(lastId_, url);
}

void HttpClient::update(float seconds) {
    if (requests_.empty()) return;
    // Counting down before polling keeps a new delay from losing this frame's time.
    for (auto& [id, request] : requests_) request.secondsToWait -= seconds;
    for (auto& [id, response] : transport_.poll()) {
        if (const auto found = requests_.find(id); found != requests_.end())
            receive(found->second, std::move(response));
    }

    // The numbers are gathered first and each request leaves the map before its callback, which
    // may add requests.
    std::vector<int> due;
    for (const auto& [id, request] : requests_) {
        if (request.response && request.secondsToWait <= 0) due.push_back(id);
    }
    for (const int id : due) {
        const Request request = std::move(requests_.extract(id).mapped());
        if (request.callback) request.callback(*request.response);
    }
}

void HttpClient::receive(Request& request, HttpResponse response) {
    if (response.succeeded()) {
        failureDelays_.erase(request.url);
        request.secondsToWait = 0;
    } else {
        float& delay = failureDelays_[request.url];
        // A new entry starts at 0 and is raised to 0.5; further failures give 1, 2, 4, 8, 16, then
        // 30. A success starts this over.
        delay = std::clamp(delay * 2, kFirstFailureDelay, kLongestFailureDelay);
        request.secondsToWait = delay;
    }
    request.response = std::move(response);
}

}  // namespace engine
