#pragma once

#include "engine/ports/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace platform {

/// What one request may cost before it is given up.
struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bodyBytes = 8 << 20;
    long redirects = 5;
};

/// Fetches http and verified https addresses with libcurl. It opens no socket until it is asked for something.
class CurlTransport : public engine::HttpTransport {
public:
    explicit CurlTransport(HttpLimits limits = {});
    ~CurlTransport() override;

    void start(int id, const std::string& url) override;
    std::vector<Finished> poll() override;

private:
    class Transfers;

    HttpLimits limits_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
