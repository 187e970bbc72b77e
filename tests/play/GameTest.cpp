/*
 * Drives a whole game from a test by running script lines through the playtest commands. The game
 * is made on first use, or by prepare, and a failed command or an absent node throws a Failure.
 * Missing assets are collected by the engine and turned into test failures at set moments.
 */
#include "play/GameTest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "playtest/Commands.h"
#include "playtest/Selector.h"
#include "playtest/Words.h"

#include <sstream>

using namespace playtest;
using engine::format;

namespace {
const char* const kShotFolder = std::getenv("PELMARIN_SHOTS");
}

GameTest::~GameTest() { expectNothingMissing(); }

void GameTest::prepare(Options options) {
    // The old game is checked and destroyed before its successor is built, since takeMissing reads
    // a list that does not belong to one game.
    expectNothingMissing();
    game_.reset();
    options.draw = options.draw || kShotFolder;
    game_ = std::make_unique<Playtest>(std::move(options));
}

Playtest& GameTest::game() {
    if (!game_) prepare({});
    return *game_;
}

void GameTest::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        Words words(line);
        const std::string_view command = words.empty() ? "" : words.next();
        // The check comes before the command, because expectNothingMissing does nothing once no
        // game is started.
        if (command == "stop" || command == "events") expectNothingMissing();
        if (command == "shot") {
            const Options& options = game().options();
            const int width = static_cast<int>(options.size.width);
            // At a width of 1024, `shot map` writes map-1024- followed by the language and .png.
            if (kShotFolder) game().shot(format("{}/{}-{}-{}.png", kShotFolder, words.rest(), width, options.language));
        } else if (const Reply reply = execute(game(), line); !reply.ok) {
            throw Failure(format("line {} of the script: {}", number, reply.json));
        }
    }
}

engine::Node& GameTest::shown(std::string_view selector) {
    engine::Node* node = selectShown(*game().engine().scene(), selector);
    if (!node) throw Failure(format("no {} is shown", selector));
    return *node;
}

bool GameTest::isShown(std::string_view selector) { return selectShown(*game().engine().scene(), selector) != nullptr; }

void GameTest::dismissPromotion() {
    if (isShown("CaiNiXiHuanView/btn_close")) play("wait 1\ntap CaiNiXiHuanView/btn_close\nwait 0.6");
}

void GameTest::expectNothingMissing() {
    if (!game_ || !game_->isStarted()) return;
    for (const std::string& what : engine::assets().takeMissing()) ADD_FAILURE() << "missing: " << what;
}
