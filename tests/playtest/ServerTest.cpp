/*
 * A playtest gets its news from a loopback server: one frame is enough for the path that answers,
 * while the path that stalls must neither hold up its frame nor call back within it.
 */
#include "engine/services/HttpClient.h"
#include "playtest/Playtest.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

TEST(PlaytestServer, VirtualTimeWaitsForAnAnswerButNotForAStall) {
    LoopbackServer server;
    server.serve("/news", {.body = "hello"});
    server.serve("/stall", {.stalls = true});
    playtest::Playtest game({.server = server.url()});
    game.start();
    std::string heard;
    for (const char* path : {"/news", "/stall"}) {
        engine::http().get(server.url(path),
                           [&](const engine::HttpResponse& response) { heard += response.body + response.error; });
        game.frame();
        EXPECT_EQ(heard, "hello");
    }
}
