#pragma once

#include "bench/Hand.h"
#include "bench/Stage.h"
#include "game/app/flow/ScreenManager.h"
#include "game/areas/street/Boutiques.h"

#include <string>
#include <utility>
#include <vector>

namespace bench {

/// A screen of the game, or a place opened over one: a shop, or another that a tap opens.
struct Screen {
    std::string name;
    game::CURRENTSCENE scene;
    game::Boutique shop = game::Boutique::None;
    void (*place)() = nullptr;
};

const std::vector<Screen>& everyScreen();

/// Something that the girl wears: its category in the catalogue, its number there and its colour.
struct Worn {
    std::string_view category;
    int item;
    int colour = 0;
};

/// Stored values, such as coins and the state of the garden, besides those of a player past the tutorials.
using Saved = std::vector<std::pair<std::string, int>>;

/// A screen as it is played: what the player has, what the girl wears, and what her finger does over and over. An
/// empty hand and outfit leave the screen to itself, with the girl in her first clothes.
struct Play {
    std::string name;
    Screen screen;
    Hand hand;
    std::vector<Worn> outfit;
    Saved saved;
};

/// Every screen left to itself, then the screens as they are played.
const std::vector<Play>& everyPlay();
/// What all of them have saved.
Saved everySaved();

/// The real game, past its tutorials, which can be sent to any screen.
class Tour {
public:
    explicit Tour(engine::Renderer& renderer, const Saved& saved = {});

    void visit(const Screen& screen);
    /// Puts those things on her at home, by the rules of the wardrobe, in place of whatever they do not go with.
    void dress(const std::vector<Worn>& outfit);
    /// Lets that much time pass without drawing, in which a finger, if one is given, touches.
    void wait(double seconds, Finger* finger = nullptr, double step = engine::Engine::kFrameSeconds);
    /// A frame without drawing, after the touch if there is one.
    void update(const std::optional<TouchEvent>& touch, double seconds = engine::Engine::kFrameSeconds);
    /// A frame, drawn.
    void frame(const std::optional<TouchEvent>& touch = {}, double seconds = engine::Engine::kFrameSeconds);

private:
    Stage stage_;
    engine::Engine engine_;
};

}  // namespace bench
