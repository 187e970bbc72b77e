/*
 * Plays starts and stops on a save folder that the test itself owns, so that a second `prepare`,
 * or a question after `stop`, reads what the play before it left behind.
 */
#include "play/GameTest.h"
#include "support/OtherProgram.h"
#include "support/TempFolder.h"

using LaunchScenario = GameTest;

TEST_F(LaunchScenario, TheFirstFrameIsSavedForTheNextProcess) {
    const TempFolder saves;
    prepare({.saveDir = saves.path(), .language = "9"});
    play("expect stored language null\nstart\nexpect stored language 9");
    prepare({.saveDir = saves.path(), .language = "2"});
    play("start\nexpect stored language 9\nexpect not host getLanguage");
}

TEST_F(LaunchScenario, WhatTheLastFramesCouldNotSaveIsSavedAsTheGameEnds) {
    const TempFolder saves;
    prepare({.saveDir = saves.path()});
    // The null here proves that the `true` at the end comes from the tap.
    play("start\nwait 1\nexpect stored yinsi_agree null");
    OtherProgram other(saves.path() / "save.sqlite", std::chrono::milliseconds(300));
    play("tap YinSiView/agree\nwait 1");
    other.letGo();
    play("stop");
    EXPECT_TRUE(other.finish());
    play("expect stored yinsi_agree true");
}
