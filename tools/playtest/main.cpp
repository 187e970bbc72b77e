/*
 * Reads commands from standard input until it ends and answers each on standard output. All of
 * them act on one Playtest, so each builds on those before it. A Failure in a command only shows
 * in its reply, while other standard exceptions end the program with 1.
 */
#include "platform/system/SizeOption.h"
#include "playtest/Commands.h"

#include <iostream>

int main(int argc, char** argv) try {
    playtest::Options options;
    CLI::App app("Plays Pelmarin by text: one command a line in, one line of JSON out.", "playtest");
    app.add_option("--save-dir", options.saveDir, "The folder of the store; without it nothing is kept");
    platform::addSizeOption(app, options.size);
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--clock", options.clock, "The device clock at launch, in seconds since 1970");
    app.add_option("--language", options.language, "What the host answers when asked for the device's language");
    app.add_option("--server", options.server, "The promotion server");
    app.add_flag("--draw", options.draw, "Draw for real, off screen");
    CLI11_PARSE(app, argc, argv);

    playtest::Playtest game(options);
    // endl flushes each reply, so a program at the other end of a pipe can wait for it before
    // sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << playtest::execute(game, line).json << std::endl;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
