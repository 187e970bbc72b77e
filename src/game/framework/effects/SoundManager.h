#pragma once

#include "engine/ports/AudioDevice.h"
#include "game/Basics.h"

#include <vector>

namespace game {

/// A looping effect that is playing.
struct LOOPEFFECT {
    std::string name;
    EffectId id = 0;
};

/// The one door to sound. With the player's switch off no effect plays, and the music runs on unheard.
class SoundManager : public Singleton<SoundManager> {
public:
    /// The player's switch.
    GAME_PROPERTY(bool, SoundFlag, true);

    /// Plays the file once, and gives its id; 0 when sound is off.
    EffectId playEffect(std::string_view file);
    /// Stops an effect that `playEffect` started; 0 stops nothing.
    void stopEffect(EffectId id);
    /// Plays the file over and over, until it is stopped; nothing when sound is off.
    void playLoopEffect(std::string_view file);
    /// Stops the oldest loop of that file.
    void stopLoopEffect(std::string_view file);
    void stopAllLoopEffect();
    /// Stops every effect, the loops included.
    void stopAllEffect();
    /// Plays the file, then drops every timed effect that is asked for within that many seconds.
    void playTimeEffect(std::string_view file, float seconds);

    /// Plays the music in a loop, unheard while sound is off.
    void playBgSound(std::string_view file);
    void stopBgSound();
    /// The player switches sound off.
    void stopSound();
    /// The player switches sound on.
    void playSound();
    /// Mutes the music for an advertisement.
    void stopBgSoundAD();
    /// Brings the music back after an advertisement.
    void playBgSoundAD();

    /// The click of a button.
    void playClickTool() { playEffect("click_btn.mp3"); }
    /// The usual sound of a tap.
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    /// Something comes into view.
    void playAddTool() { playEffect("daojuchuxian.mp3"); }

private:
    std::vector<LOOPEFFECT> loops_;
    bool timedEffectBusy_ = false;
};

}  // namespace game
