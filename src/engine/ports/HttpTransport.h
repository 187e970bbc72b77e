#pragma once

#include "engine/ports/Port.h"

#include <string>
#include <vector>

namespace engine {

/// What came back for a request.
struct HttpResponse {
    /// The status code; 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed; empty when it succeeded.
    std::string error;
    /// It failed because the body was larger than allowed.
    bool tooLarge = false;

    bool succeeded() const { return error.empty(); }
};

/// Carries GET requests without ever blocking.
class HttpTransport : public Port {
public:
    /// A request that has finished, by the number that `start` was given.
    struct Finished {
        int id = 0;
        HttpResponse response;
    };

    /// Begins a request. Each one finishes exactly once, in a later `poll`.
    virtual void start(int id, const std::string& url) = 0;
    /// Moves the requests on, and hands over those that have finished.
    virtual std::vector<Finished> poll() = 0;
};

}  // namespace engine
