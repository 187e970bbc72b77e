#pragma once

// What the spa's tools do to the girl.

#include "engine/scene/Sprite.h"
#include "game/Basics.h"

namespace game::spa {

// A spot of foam, a drop or a patch keeps its state in its opacity.

/// As good as invisible, yet a tool still finds it.
constexpr int kWaiting = 1;
constexpr int kApplied = 255;
/// On its way off, and out of every tool's reach.
constexpr int kLeaving = 254;
/// Of the group of eye patches: all are on, and may be peeled.
constexpr int kPeelable = 254;

/// The face mask before anything is painted on it.
constexpr std::string_view kBareMask = "sp_spa/sy/sp_mianmo0.png";

/// One move of a tool over the girl.
struct Stroke {
    /// The root of her layout.
    Node& girl;
    /// The tool on the finger.
    Sprite& tool;
    /// The tag of the tool in the tray.
    int tag;
    /// Where in the world the tool works.
    Vec2 point;
};

void lather(const Stroke& stroke);
void rinseShampoo(const Stroke& stroke);
void condition(const Stroke& stroke);
void rinseConditioner(const Stroke& stroke);
void blowDry(const Stroke& stroke);
void putOnHairBand(const Stroke& stroke);
void cleanse(const Stroke& stroke);
void rinseCleanser(const Stroke& stroke);
void towelDry(const Stroke& stroke);
void popPimples(const Stroke& stroke);
void swab(const Stroke& stroke);
void disinfect(const Stroke& stroke);
void dabCream(const Stroke& stroke);
void layEyePatch(const Stroke& stroke);
void rinseCream(const Stroke& stroke);
void paintMask(const Stroke& stroke);
void layFruit(const Stroke& stroke);
void washMask(const Stroke& stroke);
void trimBrows(const Stroke& stroke);

/// Swaps her loose hair, wet or dry, for hair held back by the band.
void holdHairBack(Node& girl);
/// Lets a patch, a slice or a hair sink and fade for good.
void dropOff(Node& thing, float seconds = 1);

}  // namespace game::spa
