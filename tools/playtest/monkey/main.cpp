/*
 * Turns the command line into one run of the monkey, with the journal on standard output; a
 * failure ends the run with exit status 1.
 */
#include "playtest/monkey/Monkey.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    std::uint64_t seed = 1;
    int area = game::SCENE_NONE;
    int events = 1000;
    bool draw = false;
    CLI::App app("Plays Pelmarin at random, and prints what it does as a script for playtest.", "monkey");
    app.add_option("--seed", seed, "The seed of the monkey's and the game's chance");
    app.add_option("--area", area, "The number of the screen to play from, 5 to 13; without it, a new game")
        ->check(CLI::Range(game::SCENE_NONE + 0, game::SCENE_GONGZUO + 0));
    app.add_option("--events", events, "How many events to play");
    app.add_flag("--draw", draw, "Keep real textures, off screen");
    CLI11_PARSE(app, argc, argv);

    playtest::Monkey(seed, draw, std::cout).play(static_cast<game::CURRENTSCENE>(area), events);
} catch (const std::exception& error) {
    // Marked with # like the journal's other remarks, so the reason stands in the same output,
    // after the last command.
    std::cout << "# " << error.what() << '\n';
    return 1;
}
