#include "play/GameTest.h"
#include "support/LoopbackServer.h"

using TitleScenario = GameTest;

TEST_F(TitleScenario, ConsentAndLanguageOutliveARestart) {
    play(R"(start
        wait 0.3
        tap agree
        expect stored yinsi_agree null
        wait 0.5
        tap disagree
        expect host onExit
        expect stored yinsi_agree null
        tap agree
        wait 1
        expect host showAuthority
        expect host showSplash
        host onSplashClose
        wait 7
        expect sound sound/bg.mp3
        tap LanguagePaoPaoView/paopao/*#2
        tap language#1
        wait 7
        expect image title sp_kaichang/sp_bt_zh.png
        stop
        start
        expect scene 1
        expect not shown YinSiView
        host onSplashClose
        wait 7
        expect shown LanguagePaoPaoView/paopao/*#1
        tap start
        wait 1.5
        tap start
        wait 1.5
        expect scene 2
        wait 0.6
        expect scene 4)");
}

TEST_F(TitleScenario, ThePolicyIsAskedForUntilItComesAndThenScrolls) {
    LoopbackServer server;
    server.serve("/port/api/protocal", {.body = R"({"data": 5})"});
    prepare({.server = server.url()});
    play("start\nwait 1\ntap yinsi_lianjie\nwait 2\nexpect shown video_loading");

    std::string html;
    for (int i = 0; i < 60; ++i) html += "<p>We keep <b>nothing</b>.</p>";
    server.serve("/port/api/protocal", {.body = R"({"data": {"p_content": ")" + html + "\"}}"});
    const engine::Node& dialog = shown("YinSiZhengCeKuangView");
    for (int i = 0; i < 100'000 && !dialog.find("scroll_view"); ++i) game().frame();
    play("expect not shown video_loading\nshot policy");

    const float top = shown("info").worldBox().y;
    play("drag 500 100 500 400");
    EXPECT_GT(shown("info").worldBox().y, top + 200);
    // At the end the last line stands above less than a quarter of the window of empty paper.
    for (int i = 0; i < 8; ++i) play("drag 500 100 500 700");
    const float bottom = shown("info").worldBox().y;
    EXPECT_GT(bottom, 0);
    EXPECT_LT(bottom, engine::windowSize().height / 4);
    play("down close\nup 500 300\nexpect not shown YinSiZhengCeKuangView\nexpect shown agree");
}
