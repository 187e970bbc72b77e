/*
 * Answers requests from the files of one folder. start works out the answer at once and queues it,
 * and poll hands over the queue; answer strips the server's address and chooses the file by the
 * path that remains.
 */
#include "platform/http/BundledTransport.h"

#include "engine/base/Format.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace platform {

using engine::format;
using engine::HttpResponse;

namespace {

constexpr int kFound = 200;
constexpr int kNotFound = 404;

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string asPolicyAnswer(std::string html) {
    std::erase(html, '\n');
    rapidjson::StringBuffer quoted;
    rapidjson::Writer<rapidjson::StringBuffer>(quoted).String(html.c_str());
    // The writer has already added the quotation marks and escapes, so the template has none
    // around its placeholder.
    return format(R"({"data": {"p_content": {}}})", quoted.GetString());
}

}  // namespace

std::vector<engine::HttpTransport::Finished> BundledTransport::poll() { return std::exchange(answers_, {}); }

HttpResponse BundledTransport::answer(std::string_view url) const {
    if (!takePrefix(url, kServer) || !takePrefix(url, "/")) return {.error = "no server is set"};
    // With type=2&page=1 the rest is 2&page=1, which is cut at the & and gives apps_2.json;
    // without an & all of it is used.
    if (takePrefix(url, "port/api/appList?type=")) return file(format("apps_{}.json", url.substr(0, url.find('&'))));
    if (!url.starts_with("port/api/protocal")) return file(url);
    HttpResponse policy = file("privacy.html");
    policy.body = asPolicyAnswer(std::move(policy.body));
    return policy;
}

HttpResponse BundledTransport::file(std::string_view name) const {
    std::error_code unreadable;
    // A slash is refused so that the name stays within the folder. The error code makes a failed
    // check count as a missing file instead of throwing.
    if (name.find('/') != std::string_view::npos || !std::filesystem::is_regular_file(folder_ / name, unreadable)) {
        return {.status = kNotFound, .error = format("{} is not among the bundled answers", name)};
    }
    std::ostringstream content;
    content << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
    return {kFound, std::move(content).str()};
}

}  // namespace platform
