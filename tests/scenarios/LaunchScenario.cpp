#include "play/GameTest.h"
#include "support/TempFolder.h"

using LaunchScenario = GameTest;

TEST_F(LaunchScenario, TheFirstFrameIsSavedForTheNextProcess) {
    const TempFolder saves;
    prepare({.saveDir = saves.path(), .language = "9"});
    play("expect stored language null\nstart\nexpect stored language 9");
    prepare({.saveDir = saves.path(), .language = "2"});
    play("start\nexpect stored language 9\nexpect not host getLanguage");
}
