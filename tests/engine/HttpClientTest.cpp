/*
 * Drives the client with a transport that echoes addresses or fails on demand, to check who gets
 * which answer and how long failures are held back. `get` leads to `start`, which queues an
 * answer, and `update` polls for it and calls back.
 */
#include "engine/services/HttpClient.h"

#include <gmock/gmock.h>

#include <utility>

namespace engine {
namespace {

/// Answers at the next poll, with the address as the body.
struct EchoTransport : HttpTransport {
    void start(int id, const std::string& url) override { answers.push_back({id, {200, url, error}}); }
    std::vector<Finished> poll() override { return std::exchange(answers, {}); }

    std::string error;
    std::vector<Finished> answers;
};

TEST(HttpClient, EachCallbackGetsItsOwnAnswerAndMayAskAgain) {
    EchoTransport transport;
    HttpClient client(transport);
    std::string heard;
    const auto listen = [&](const HttpResponse& response) { heard += response.body; };
    client.get("a", [&](const HttpResponse& response) {
        // Asked while answers are being handed out, so it is answered on the following update.
        client.get("c", listen);
        listen(response);
    });
    client.get("b", listen);

    for (const char* expected : {"", "ab", "abc", "abc"}) {
        EXPECT_EQ(heard, expected);
        client.update(0);
    }
}

TEST(HttpClient, FailuresOfOneAddressComeLaterAndLaterUntilItSucceeds) {
    EchoTransport transport;
    HttpClient client(transport);
    const auto delayOf = [&](const std::string& url) {
        bool answered = false;
        client.get(url, [&](const HttpResponse&) { answered = true; });
        client.update(0);
        float seconds = 0;
        for (; !answered && seconds < 100; seconds += 0.25f) client.update(0.25f);
        return seconds;
    };

    transport.error = "down";
    // The wait doubles with each failure in a row up to 16, then stays at 30 instead of reaching
    // 32. Another address begins at 0.5, and so does this one after a success.
    for (const float expected : {0.5f, 1.f, 2.f, 4.f, 8.f, 16.f, 30.f, 30.f}) EXPECT_EQ(delayOf("news"), expected);
    EXPECT_EQ(delayOf("other"), 0.5f);
    transport.error = "";
    EXPECT_EQ(delayOf("news"), 0);
    transport.error = "down";
    EXPECT_EQ(delayOf("news"), 0.5f);
}

}  // namespace
}  // namespace engine
