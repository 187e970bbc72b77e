#pragma once

#include "game/app/flow/ScreenManager.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Aim.h"

#include <ostream>
#include <set>

namespace playtest {

/// Plays at random. What a player must never meet ends its game with a `Failure`.
class Monkey {
public:
    /// The seed chooses the window, the language, the save and every event. Each command goes into the journal before
    /// it is carried out, so the journal is a script that repeats the run.
    Monkey(std::uint64_t seed, bool draw, std::ostream& journal);

    /// Plays that many events, in spells that each begin in the area and end with finding the way to the world map.
    /// Without an area it plays a new game. At the end, or at a failure, the journal names the views that were seen.
    void play(game::CURRENTSCENE area, int events);

private:
    void perform(const std::string& command);
    void checkHealth();
    void checkNothingLingers();
    void noteViews();
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[random_.below(std::ssize(choices))];
    }

    void inventSave(game::CURRENTSCENE area);
    void inventGarden();
    void inventWork();
    void inventTask();
    void launch();
    void enter(game::CURRENTSCENE area);
    void findWorldMap();
    bool isWorldMapInHand();

    void randomEvent();
    void getOnWithOpening();
    void tap();
    void tapInAHurry();
    void drag();
    void rub();
    void hold();
    void back();
    void leaveForAWhile();
    void hostReport();
    void jumpClock();
    void idle();
    void restart();

    engine::Random random_;
    Aim aim_{random_};
    Playtest game_;
    std::ostream& journal_;
    std::set<std::string> seen_;
};

}  // namespace playtest
