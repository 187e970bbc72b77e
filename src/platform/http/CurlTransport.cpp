#include "platform/http/CurlTransport.h"

#include "engine/base/Format.h"
#include "engine/base/Within.h"
#include "platform/Owned.h"
#include "platform/system/LoadedLibrary.h"

// Only the types come from the header: the functions are looked up in the library once it is loaded.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <map>
#include <optional>
#include <utility>

namespace platform {

using engine::HttpResponse;

namespace {

/// The functions of libcurl that we call. The library is loaded with the first request, since the game starts quicker
/// without it and its own libraries, and most games never ask a server anything.
#define CURL_FUNCTIONS(X)         \
    X(curl_, global_init)         \
    X(curl_, global_cleanup)      \
    X(curl_, easy_init)           \
    X(curl_, easy_setopt)         \
    X(curl_, easy_getinfo)        \
    X(curl_, easy_strerror)       \
    X(curl_, easy_cleanup)        \
    X(curl_, multi_init)          \
    X(curl_, multi_add_handle)    \
    X(curl_, multi_remove_handle) \
    X(curl_, multi_perform)       \
    X(curl_, multi_info_read)     \
    X(curl_, multi_cleanup)       \
    X(curl_, strnequal)

struct Curl {
    CURL_FUNCTIONS(LIBRARY_FUNCTION)
};

/// libcurl, loaded on the first call; none when it cannot be.
const Curl* curl() {
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        const LoadedLibrary library("libcurl.so.4");
        Curl functions{};
        bool found = true;
        CURL_FUNCTIONS(LIBRARY_LOOKUP)
        return found ? std::optional(functions) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

void cleanUpEasy(CURL* handle) { curl()->easy_cleanup(handle); }
void cleanUpMulti(CURLM* multi) { curl()->multi_cleanup(multi); }

/// One request on its way.
struct Transfer {
    int id = 0;
    Owned<CURL, cleanUpEasy> handle;
    std::size_t largestBody = 0;
    std::string body;
};

/// Takes the next piece of the body; refusing it ends the transfer with a write error.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (!engine::fitsWithin(transfer.largestBody, transfer.body.size(), count)) return 0;
    transfer.body.append(bytes, count);
    return count;
}

/// Tells whether every option was taken: a request must never go out without its limits.
bool configure(Transfer& transfer, const std::string& url, const HttpLimits& limits) {
    const auto set = [&](CURLoption option, auto value) {
        return curl()->easy_setopt(transfer.handle.get(), option, value) == CURLE_OK;
    };
    const bool secure = curl()->strnequal(url.c_str(), "https:", 6);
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
    curl()->easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR) return {.status = status, .error = "The answer is too large", .tooLarge = true};
    if (result != CURLE_OK) return {status, "", curl()->easy_strerror(result)};
    const bool succeeded = status >= 200 && status < 300;
    return {status, std::move(transfer.body), succeeded ? "" : engine::format("The server answered {}", status)};
}

}  // namespace

/// libcurl and the requests that it is working on. Without the library every request fails.
class CurlTransport::Transfers {
public:
    Transfers() : curl_(curl()) {
        if (!curl_) return;
        curl_->global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_->multi_init());
    }

    ~Transfers() {
        if (!curl_) return;
        for (const auto& [handle, transfer] : running_) curl_->multi_remove_handle(multi_.get(), handle);
        running_.clear();
        multi_.reset();
        curl_->global_cleanup();
    }

    void start(int id, const std::string& url, const HttpLimits& limits) {
        if (CURL* handle = curl_ ? curl_->easy_init() : nullptr) {
            Transfer& transfer = running_[handle] = {id, decltype(Transfer::handle)(handle), limits.bodyBytes};
            if (configure(transfer, url, limits) && curl_->multi_add_handle(multi_.get(), handle) == CURLM_OK) return;
            running_.erase(handle);
        }
        finished_.push_back({id, {.error = "The request could not be made"}});
    }

    std::vector<Finished> poll() {
        int remaining = 0;
        if (curl_) curl_->multi_perform(multi_.get(), &remaining);
        while (const CURLMsg* message = curl_ ? curl_->multi_info_read(multi_.get(), &remaining) : nullptr) {
            CURL* handle = message->easy_handle;
            Transfer& transfer = running_.at(handle);
            finished_.push_back({transfer.id, responseOf(transfer, message->data.result)});
            curl_->multi_remove_handle(multi_.get(), handle);
            running_.erase(handle);
        }
        return std::exchange(finished_, {});
    }

private:
    const Curl* curl_;
    Owned<CURLM, cleanUpMulti> multi_;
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
