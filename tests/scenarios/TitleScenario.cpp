/*
 * Drives the title screen from the consent dialog to the first scenes, and the policy dialog
 * against a server on this machine. The policy tests share one path: serve a reply, point the game
 * at the server, open the dialog, then run frames until its scroll_view appears. The reply crosses
 * a real socket, so they count frames up to a limit instead of waiting a fixed game time.
 */
#include "engine/scene/Label.h"
#include "game/app/privacy/YinSiZhengCeManager.h"
#include "play/GameTest.h"
#include "support/LoopbackServer.h"

#include <utility>
#include <vector>

using TitleScenario = GameTest;

// A tap on agree 0.3 seconds after the start must store nothing, while the later one brings the
// host's authority and splash calls. The second start checks that the consent dialog stays away
// and that the language chosen before is the one shown.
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
    // Here data is a number and not an object with p_content, so the loading sign must stay up
    // until a usable reply is served.
    server.serve("/port/api/protocal", {.body = R"({"data": 5})"});
    prepare({.server = server.url()});
    play("start\nwait 1\ntap yinsi_lianjie\nwait 2\nexpect shown video_loading");

    std::string html;
    for (int i = 0; i < 60; ++i) html += "<p>We keep <b>nothing</b>.</p>";
    // The text goes into the JSON unescaped, which works because it holds no quotes, backslashes
    // or line breaks.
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
    // The finger goes down on close but lifts elsewhere, and the dialog must still go.
    play("down close\nup 500 300\nexpect not shown YinSiZhengCeKuangView\nexpect shown agree");
}

TEST_F(TitleScenario, ALongPolicyIsSetSharplyInPiecesAndScrollsToItsEnd) {
    std::string longPolicy;
    for (int section = 1; section <= 300; ++section) {
        longPolicy += engine::format(
            "<p>{}. We keep what you play on your own device. Section {} tells how the game keeps your "
            "coins, stars and garden.</p>",
            section, section);
    }
    std::string hostile;
    for (int i = 0; i < 100'000; ++i) hostile += "x&;";
    // The long policy is cut at line ends, the hostile one, a single line, after spaces.
    for (const auto& [html, separator] : {std::pair{longPolicy, "\n"}, {hostile, ""}}) {
        LoopbackServer server;
        server.serve("/port/api/protocal", {.body = R"({"data": {"p_content": ")" + html + "\"}}"});
        prepare({.server = server.url()});
        play("start\nwait 1\ntap yinsi_lianjie");
        const engine::Node& dialog = shown("YinSiZhengCeKuangView");
        for (int i = 0; i < 100'000 && !dialog.find("scroll_view"); ++i) game().frame();

        std::vector<const engine::Label*> pieces;
        // The pieces are siblings of info. The order of the children has to be the order of the
        // text, as joined is built from it.
        for (const engine::Node* node : shown("info").parent()->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(node)) pieces.push_back(label);
        }
        std::string joined;
        for (const engine::Label* piece : pieces) {
            EXPECT_LE(piece->size().height, engine::Label::tallestSharp());
            joined += (piece == pieces.front() ? "" : separator) + piece->text();
        }
        ASSERT_GT(pieces.size(), 1U);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print both long texts.
        EXPECT_TRUE(joined == game::YinSiZhengCeManager::getInstance().getYinSiNeiRong());

        // At the end the last line stands above less than a quarter of the window of empty paper.
        const engine::Label& last = *pieces.back();
        for (int i = 0; i < 200 && last.worldBox().y < 0; ++i) play("drag 500 50 500 750");
        // Three more drags of 700 push on past the end, where the text must hold still.
        for (int i = 0; i < 3; ++i) play("drag 500 50 500 750");
        EXPECT_TRUE(last.isShown());
        // A piece out of sight is hidden.
        EXPECT_FALSE(pieces.front()->isVisible());
        const float bottom = last.worldBox().y;
        EXPECT_GT(bottom, 0);
        EXPECT_LT(bottom, engine::windowSize().height / 4);
    }
}
