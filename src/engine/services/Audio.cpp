/*
 * Turns sound names into paths before they reach the device.
 */
#include "engine/services/Audio.h"

#include "engine/assets/Assets.h"

namespace engine {

EffectId Audio::playEffect(std::string_view file, bool loop) {
    // The number is used up even when the file is not found, so it never matches an effect that
    // plays.
    const EffectId id = ++lastEffect_;
    if (const auto path = assets_.locate(file)) device_.playEffect(id, {std::string(file), *path}, loop);
    return id;
}

void Audio::playMusic(std::string_view file) {
    if (const auto path = assets_.locate(file)) device_.playMusic({std::string(file), *path});
}

}  // namespace engine
