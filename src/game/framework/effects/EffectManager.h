#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// The little animations that the whole game shares.
class EffectManager : public Singleton<EffectManager> {
public:
    /// Rocks from side to side, for ever.
    void playShake(Node& node);
    /// Hops on the spot that many times; for ever with 0.
    void playJump(Node& node, int times);
    /// Pulses round that scale, for ever.
    void playScale(Node& node, float scaleX = 1, float scaleY = 1);
    /// The answer to a tap: stops the node's actions, then squashes and stretches it back to that scale.
    void playToFlatToInit(Node& node, float scaleX = 1, float scaleY = 1);
    /// Slides a tool in from its own side of the screen, then rocks it.
    void addToolEffect(Node& node);
    /// Slides a tool out and hides it.
    void removeToolEffect(Node& node);
    /// Pops a tick on to the node.
    void addDuiGou(Node& node);
    /// A camera flash over the whole screen.
    void addPrintScreen();
    /// A black curtain, which hides everything from 0.5 s to 1.5 s from now.
    void addZhuanChang();
    /// Blinks a picture of closed eyes, for ever.
    void addZhaYan(Node& node);
    /// Grows, spins and settles.
    void addPinTu(Node& node);
    /// Pops open from nothing.
    void addToBigUI(Node& node);
    /// Shrinks to nothing.
    void removeToBigUI(Node& node);
};

}  // namespace game
