#pragma once

#include <string_view>

namespace game {

/// Runs one of the entry points through which the host reports to the game, such as "onSplashClose". Only "setAppList"
/// takes a text. False when there is no entry of that name. To be called on the engine's thread, between frames.
bool callHostEntry(std::string_view method, std::string_view text = {});

}  // namespace game
