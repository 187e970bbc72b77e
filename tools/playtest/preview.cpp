/*
 * Stacks the layouts named on the command line on an emptied stage, in the order given, lets their
 * timelines run and writes one picture. A layout that cannot be added ends the program before the
 * picture is written, while assets found missing only change the exit status.
 */
#include "engine/assets/Assets.h"
#include "game/app/flow/ReaderManager.h"
#include "platform/system/SizeOption.h"
#include "playtest/Playtest.h"

#include <iostream>

using namespace game;

namespace {

/// Adds "FILE", fitted into the middle, or "FILE:cover", "FILE:height" or "FILE:none".
Layout& addLayout(Node& stage, const std::string& argument, Size design) {
    // For "a.csb:cover" the colon is at 5, so the file is "a.csb" and the rule "cover". Without a
    // colon, find gives npos, the rule is "fit" and substr keeps the whole argument.
    const std::size_t colon = argument.find(':');
    const std::string rule = colon == std::string::npos ? "fit" : argument.substr(colon + 1);
    const std::map<std::string, std::pair<ALIGNTYPE, SCALETYPE>> rules{
        {"fit", {ALIGN_CENTER, SCALE_FIT}},
        {"cover", {ALIGN_CENTER, SCALE_COVER}},
        {"height", {ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT}},
        {"none", {ALIGN_CENTER, SCALE_NONE}}};
    // Checked before the lookup, so that the message names the unknown rule.
    if (!rules.contains(rule)) throw playtest::Failure(format("there is no way of scaling called {}", rule));
    const auto [align, scale] = rules.at(rule);
    return stage.addChild(
        ReaderManager::getActionNodeFromStudio(argument.substr(0, colon), align, scale, true, design));
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Options options{.draw = true};
    std::string output;
    std::vector<std::string> layouts;
    double time = 0;
    float scroll = 0;
    bool low = false;
    CLI::App app("Draws baked layouts, one over the other, through the engine.", "preview");
    app.add_option("output", output, "The PNG file to write")->required();
    app.add_option("layouts", layouts, "FILE, or FILE:cover, FILE:height or FILE:none to scale it otherwise")
        ->required();
    platform::addSizeOption(app, options.size);
    app.add_option("--language", options.language, "The language of the labels, 1 to 13");
    app.add_option("--time", time, "How many seconds of the timelines to play first");
    app.add_option("--scroll", scroll, "How many pixels to move the first layout to the left");
    app.add_flag("--low", low, "The layouts were drawn for 1024 x 680");
    CLI11_PARSE(app, argc, argv);

    playtest::Playtest game(options);
    game.start();
    // Discards what starting the game found missing, so that the exit status speaks for the
    // layouts alone.
    assets().takeMissing();
    Node& stage = game.clearStage();
    for (const std::string& argument : layouts) {
        Layout& layout = addLayout(stage, argument, low ? kLowDesignSize : kDesignSize);
        // The exchange leaves 0 behind, so only the first layout moves: with a scroll of 300 it
        // goes from x 500 to 200, and later ones stay put.
        layout.setX(layout.position().x - std::exchange(scroll, 0));
    }
    game.wait(time);
    game.shot(output);
    return assets().takeMissing().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
}
