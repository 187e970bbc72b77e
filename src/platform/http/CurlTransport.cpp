#include "platform/http/CurlTransport.h"

#include "engine/base/Format.h"
#include "platform/Owned.h"

#include <curl/curl.h>

#include <map>
#include <utility>

namespace platform {

using engine::HttpResponse;

namespace {

/// One request on its way.
struct Transfer {
    int id = 0;
    Owned<CURL, curl_easy_cleanup> handle;
    std::size_t largestBody = 0;
    std::string body;
};

/// Takes the next piece of the body; refusing it ends the transfer with a write error.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (transfer.body.size() + count > transfer.largestBody) return 0;
    transfer.body.append(bytes, count);
    return count;
}

/// Tells whether every option was taken: a request must never go out without its limits.
bool configure(Transfer& transfer, const std::string& url, const HttpLimits& limits) {
    const auto set = [&](CURLoption option, auto value) {
        return curl_easy_setopt(transfer.handle.get(), option, value) == CURLE_OK;
    };
    const bool secure = curl_strnequal(url.c_str(), "https:", 6);
    // A name look-up that hangs is left behind, where otherwise the frame would wait for it.
    set(CURLOPT_QUICK_EXIT, 1L);
    return set(CURLOPT_URL, url.c_str()) &&                                                                 //
           set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https") &&                                   //
           set(CURLOPT_FOLLOWLOCATION, 1L) &&                                                               //
           set(CURLOPT_MAXREDIRS, limits.redirects) &&                                                      //
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count())) && set(CURLOPT_NOSIGNAL, 1L) &&  //
           set(CURLOPT_WRITEFUNCTION, &receive) &&                                                          //
           set(CURLOPT_WRITEDATA, &transfer);
}

HttpResponse responseOf(Transfer& transfer, CURLcode result) {
    long code = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR) return {.status = status, .error = "The answer is too large", .tooLarge = true};
    if (result != CURLE_OK) return {status, "", curl_easy_strerror(result)};
    const bool succeeded = status >= 200 && status < 300;
    return {status, std::move(transfer.body), succeeded ? "" : engine::format("The server answered {}", status)};
}

}  // namespace

/// libcurl and the requests that it is working on.
class CurlTransport::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
    }

    ~Transfers() {
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
        running_.clear();
        multi_.reset();
        curl_global_cleanup();
    }

    void start(int id, const std::string& url, const HttpLimits& limits) {
        CURL* handle = curl_easy_init();
        Transfer& transfer = running_[handle] = {id, decltype(Transfer::handle)(handle), limits.bodyBytes};
        if (configure(transfer, url, limits) && curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) return;
        running_.erase(handle);
        finished_.push_back({id, {.error = "The request could not be made"}});
    }

    std::vector<Finished> poll() {
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            CURL* handle = message->easy_handle;
            Transfer& transfer = running_.at(handle);
            finished_.push_back({transfer.id, responseOf(transfer, message->data.result)});
            curl_multi_remove_handle(multi_.get(), handle);
            running_.erase(handle);
        }
        return std::exchange(finished_, {});
    }

private:
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::map<CURL*, Transfer> running_;
    std::vector<Finished> finished_;
};

CurlTransport::CurlTransport(HttpLimits limits) : limits_(limits) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::start(int id, const std::string& url) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->start(id, url, limits_);
}

std::vector<CurlTransport::Finished> CurlTransport::poll() {
    return transfers_ ? transfers_->poll() : std::vector<Finished>{};
}

}  // namespace platform
