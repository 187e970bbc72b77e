/*
 * Gates sound on one flag: while it is off, no effect starts and music plays on at volume 0, so
 * switching sound on again only has to raise the volume. Loops are kept in order of their start
 * with the ids that stop them, so a caller needs just the file's name.
 */
#include "game/framework/effects/SoundManager.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/services/Audio.h"
#include "game/data/LocalManager.h"

#include <algorithm>
#include <utility>

namespace game {

EffectId SoundManager::playEffect(std::string_view file) { return getSoundFlag() ? audio().playEffect(file) : 0; }

void SoundManager::stopEffect(EffectId id) {
    if (id != 0 && getSoundFlag()) audio().stopEffect(id);
}

void SoundManager::playLoopEffect(std::string_view file) {
    if (getSoundFlag()) loops_.push_back({std::string(file), audio().playEffect(file, true)});
}

void SoundManager::stopLoopEffect(std::string_view file) {
    const auto oldest = std::ranges::find(loops_, file, &LOOPEFFECT::name);
    if (oldest == loops_.end()) return;
    audio().stopEffect(oldest->id);
    loops_.erase(oldest);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : std::exchange(loops_, {})) audio().stopEffect(loop.id);
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::playTimeEffect(std::string_view file, float seconds) {
    // One flag serves all files: after a call with 0.5 seconds, a request 0.3 seconds later is
    // dropped even if it names another file.
    if (std::exchange(timedEffectBusy_, true)) return;
    playEffect(file);
    runningScene().run(after(seconds, [this] { timedEffectBusy_ = false; }));
}

void SoundManager::playBgSound(std::string_view file) {
    // Muting comes before the start, so that not even the first moment is heard.
    if (!getSoundFlag()) audio().setMusicVolume(0);
    audio().playMusic(file);
}

void SoundManager::stopBgSound() { audio().stopMusic(); }

void SoundManager::stopSound() {
    setSoundFlag(false);
    // This still works with the flag already off, because neither it nor `stopAllLoopEffect` asks
    // for the flag, as `stopEffect` does.
    stopAllEffect();
    audio().setMusicVolume(0);
    LocalManager::getInstance().writeLocal_Sound();
}

void SoundManager::playSound() {
    setSoundFlag(true);
    audio().setMusicVolume(1);
    LocalManager::getInstance().writeLocal_Sound();
}

void SoundManager::stopBgSoundAD() {
    if (getSoundFlag()) audio().setMusicVolume(0);
}

void SoundManager::playBgSoundAD() {
    // The flag is asked so that an advertisement's end does not unmute a player who has switched
    // sound off.
    if (getSoundFlag()) audio().setMusicVolume(1);
}

}  // namespace game
