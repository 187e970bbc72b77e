#pragma once

#include "playtest/Playtest.h"

#include <gtest/gtest.h>

/// The whole game, played by touch. A test fails if the game asks for a file or a layout's node that is missing.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Gives the test a fresh game, not yet started, with those options. One with the usual options is there at first.
    void prepare(playtest::Options options);
    /// Carries out the commands of docs/playtest.md, one a line. The first that fails ends the test.
    /// `shot NAME` is passed over, unless the variable PELMARIN_SHOTS names a folder for the pictures.
    void play(std::string_view script);
    /// The topmost shown node that the selector names; the test ends if there is none.
    engine::Node& shown(std::string_view selector);
    bool isShown(std::string_view selector);
    /// Closes the panel that promotes other apps, if it is open.
    void dismissPromotion();
    playtest::Playtest& game();

private:
    void expectNothingMissing();

    std::unique_ptr<playtest::Playtest> game_;
};
