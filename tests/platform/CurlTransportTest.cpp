/*
 * Runs the curl transport against a server on this machine and checks which answers count as a
 * success, what is left of the others, and that a stalled request ends in time without blocking
 * another. Requests are started under an id and collected by polling, which nextFinished wraps in
 * a loop.
 */
#include "platform/http/CurlTransport.h"

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// Polls every millisecond and has no time limit of its own, so it relies on the transport to
// finish each request. It returns the first result of a poll and drops any others that came with
// it.
CurlTransport::Finished nextFinished(CurlTransport& transport) {
    for (;; std::this_thread::sleep_for(1ms)) {
        if (const auto finished = transport.poll(); !finished.empty()) return finished.front();
    }
}

TEST(CurlTransport, SucceedsOnlyWithAWholeGoodAnswerOverHttp) {
    constexpr std::size_t kLimit = 50'000;
    const TempFolder folder;
    const std::string secret = "file://" + folder.write("secret", "diary").string();
    LoopbackServer server;
    // The suffix keeps the zero byte, giving a body of three bytes that would shrink to one if it
    // were handled as a C string.
    server.serve("/good", {.body = "a\0b"s});
    server.serve("/moved", {302, "elsewhere", "Location: /good\r\n"});
    server.serve("/broken", {500, "sorry"});
    server.serve("/largest", {.body = std::string(kLimit, 'x')});
    server.serve("/oversized", {.body = std::string(kLimit + 1, 'x')});
    // Eight bytes are announced but four are sent, so the answer is incomplete despite its status
    // of 200.
    server.serve("/cut", {200, "half", "Content-Length: 8\r\n"});
    server.serve("/loop", {302, "", "Location: /loop\r\n"});
    server.serve("/to-file", {302, "", "Location: " + secret + "\r\n"});

    const struct {
        std::string url;
        bool succeeds;
        int status;
        // Where a case gives no body, an empty one is expected: an oversized or cut answer must
        // not hand over the part that did arrive, while an error page such as "sorry" is kept.
        std::string body;
    } cases[] = {
        {server.url("/good?lang=en"), true, 200, "a\0b"s},
        {server.url("/moved"), true, 200, "a\0b"s},
        {server.url("/largest"), true, 200, std::string(kLimit, 'x')},
        {server.url("/broken"), false, 500, "sorry"},
        {server.url("/oversized"), false, 200},
        {server.url("/cut"), false, 200},
        {server.url("/loop"), false, 302},
        {server.url("/to-file"), false, 302},
        {secret, false, 0},
        {"", false, 0},
    };
    CurlTransport transport({.bodyBytes = kLimit});
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        transport.start(1, expected.url);
        const engine::HttpResponse response = nextFinished(transport).response;
        EXPECT_EQ(response.succeeded(), expected.succeeds) << response.error;
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
    }
    // The first case carried a query, which has to reach the server unchanged.
    EXPECT_EQ(server.requests().front(), "/good?lang=en");
}

struct StalledServer : testing::Test {
    StalledServer() { server.serve("/stall", {.stalls = true}); }

    LoopbackServer server;
};

TEST_F(StalledServer, IsGivenUpAtTheTimeLimit) {
    CurlTransport transport({.time = 100ms});
    transport.start(1, server.url("/stall"));
    EXPECT_FALSE(nextFinished(transport).response.succeeded());
}

TEST_F(StalledServer, HoldsUpNeitherOtherRequestsNorQuitting) {
    // With a limit of an hour the stalled request cannot time out during the test. The second
    // request must finish beside it, and the transport's destructor must then not wait for the
    // first.
    CurlTransport transport({.time = 1h});
    transport.start(1, server.url("/stall"));
    transport.start(2, server.url("/other"));
    EXPECT_EQ(nextFinished(transport).id, 2);
}

}  // namespace
}  // namespace platform
