/*
 * Applies each move of a tool to the spots it touches. A treatment picks the spots of one group
 * that are in the right state and within reach, then changes their state at once and lets an
 * animation catch up. Because moves arrive many times in a drag, that immediate change is what
 * stops a spot from being handled again on the next move. Some treatments prepare others: rinsing
 * leaves drops for the dryer or the towel, and a popped pimple leaves something to swab.
 */
#include "game/areas/work/spa/Treatments.h"

#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"
#include "game/framework/pixels/DrawManager.h"
#include "game/framework/views/BaseView.h"

namespace game::spa {

namespace {

constexpr Vec2 kFall{0, -100};
constexpr float kApplySeconds = 0.5f;
constexpr float kRinseSeconds = 0.5f;
constexpr float kWipeSeconds = 0.3f;
constexpr float kCreamSize = 0.6f;
constexpr int kMaskBrushRadius = 50;

/// The side of the square that a tool covers round its working point.
enum Reach : int { kPoint = 0, kNear = 50, kWide = 100 };

bool isWaiting(const Node& spot) { return spot.opacity() <= kWaiting; }
bool isApplied(const Node& spot) { return spot.opacity() == kApplied; }
// Told by tag and not by opacity, because wet() keeps some drops fading between 255 and 1. The tag
// drops to 0 when a drop is dried.
bool isUndried(const Node& drop) { return drop.tag() >= 1; }

bool touches(const Stroke& stroke, const Node& node, Reach reach = kPoint) {
    return reach == kPoint ? BaseView::getIsClickNode(&node, stroke.point)
                           : BaseView::getIsClickNodeRect(&node, stroke.point, static_cast<float>(reach));
}

/// The group's children in that state which the tool touches.
std::vector<Node*> touched(const Stroke& stroke, std::string_view group, bool (*state)(const Node&),
                           Reach reach = kPoint) {
    std::vector<Node*> spots = stroke.girl.child(group).children();
    // State comes first, so the hit test runs only for spots that could change.
    std::erase_if(spots, [&](Node* spot) { return !state(*spot) || !touches(stroke, *spot, reach); });
    return spots;
}

/// The pimples, what came out of them, or their red marks, near the tool.
std::vector<Node*> blemishes(const Stroke& stroke, std::string_view name) {
    // All three kinds are children of the one group and are told apart by name.
    std::vector<Node*> spots = touched(stroke, "doudou", isApplied, kNear);
    std::erase_if(spots, [&](Node* spot) { return spot->name() != name; });
    return spots;
}

void playTap() { SoundManager::getInstance().playClickToolDouDou(); }
void playBrush() { SoundManager::getInstance().playTimeEffect("shua.mp3", 0.3f); }

/// Applies the spot, which grows from nothing to that size.
void swell(Node& spot, float size, Easing easing = Easing::Linear) {
    // Full opacity is set before the growth starts, so the next move no longer sees the spot as
    // waiting.
    spot.setOpacity(kApplied);
    spot.setScale(0);
    spot.run(ease(easing, scaleTo(kApplySeconds, size)));
}

// The target is fixed when the action is made: a spot at (300, 400) with kFall ends at (300, 300).
// Repeating the action without first putting the spot back would not move it again.
Action slideAndFade(const Node& spot, float seconds, Vec2 way, int opacity) {
    return spawn(moveTo(seconds, spot.position() + way), fadeTo(seconds, opacity));
}

/// Foam runs down, and then waits in its place to be applied again.
void rinseBack(Node& foam) {
    foam.setOpacity(kLeaving);
    foam.run(slideAndFade(foam, kRinseSeconds, kFall, kWaiting));
    // The position is read now, before the slide has moved the foam. The extra 0.1 second lets the
    // slide finish, so it can't pull the foam away again.
    foam.run(sequence(delay(kRinseSeconds + 0.1f), place(foam.position())));
}

/// Every other drop, by chance, keeps running down.
void wet(const Stroke& stroke, std::string_view group) {
    for (Node* drop : touched(stroke, group, isWaiting)) {
        drop->setOpacity(kApplied);
        if (chance().below(2) != 0) continue;
        // Each round has to start by restoring opacity and place, as the one before left the drop
        // 100 lower and at kWaiting.
        drop->run(forever(sequence(call([](Node& running) { running.setOpacity(kApplied); }), place(drop->position()),
                                   slideAndFade(*drop, 1, kFall, kWaiting))));
    }
}

void dryOff(Node& drop) {
    drop.setTag(0);
    // Ends the endless run that wet() may have started, which would otherwise keep putting the
    // drop back and showing it again.
    drop.stopAllActions();
    drop.run(slideAndFade(drop, 0.5f, {-100, -100}, 0));
}

void rinseAway(const Stroke& stroke, std::string_view group) {
    for (Node* spot : touched(stroke, group, isApplied)) dropOff(*spot, kRinseSeconds);
}

void wipe(const Stroke& stroke, std::string_view name) {
    for (Node* spot : blemishes(stroke, name)) {
        spot->setOpacity(kLeaving);
        spot->run(fadeTo(kWipeSeconds, 0));
        playBrush();
    }
}

/// The thing on the finger stays on her face, so the next one takes another drag.
void lay(const Stroke& stroke, std::string_view group) {
    for (Node* thing : touched(stroke, group, isWaiting)) {
        // With the tool hidden, onToolDropMoved ignores the rest of the drag.
        stroke.tool.setVisible(false);
        swell(*thing, 1);
        ParManager::getInstance().addWanChengXiaoParticle(*thing, true);
    }
}

// Painting and washing differ only in brush and draw type. The tray brackets the whole drag with
// onDrawBegan and onDrawEnd, so this handles just one point of it.
void drawOnMask(const Stroke& stroke, std::string_view brush, DRAWTYPE type) {
    DrawManager::getInstance().drawImage(&stroke.girl.child<Sprite>("mianmo"), stroke.point, kBareMask, brush, type,
                                         kMaskBrushRadius, true);
}

}  // namespace

void dropOff(Node& thing, float seconds) {
    // Neither waiting nor applied, the thing is passed over by the tools while it falls.
    thing.setOpacity(kLeaving);
    thing.run(slideAndFade(thing, seconds, kFall, 0));
}

// Sets fixed states, so it can run again without harm: the hair band calls it, and so does the
// tray on reaching the first face page.
void holdHairBack(Node& girl) {
    for (const char* loose : {"toufa", "toufa_gan", "shi_fa"}) girl.child(loose).setVisible(false);
    girl.child("toufa_dai").setVisible(true);
    girl.child("faqia").setOpacity(kApplied);
}

// Her hair.

void lather(const Stroke& stroke) {
    for (Node* foam : touched(stroke, "xifaye", isWaiting)) {
        // The foam takes its picture from the tool's tag, so tag 3 gives paopao3.png. A node that
        // isn't a Sprite keeps the look it has.
        if (auto* picture = foam->as<Sprite>()) picture->setImage(format("sp_spa/st/paopao{}.png", stroke.tag));
        swell(*foam, 1, Easing::BackOut);
        playTap();
    }
}

void rinseShampoo(const Stroke& stroke) {
    for (Node* foam : touched(stroke, "xifaye", isApplied)) rinseBack(*foam);
    wet(stroke, "shi_fa");
}

void condition(const Stroke& stroke) {
    for (Node* blob : touched(stroke, "hufasu", isWaiting, kWide)) {
        swell(*blob, 0.4f, Easing::BackOut);
        playTap();
    }
}

void rinseConditioner(const Stroke& stroke) {
    for (Node* blob : touched(stroke, "hufasu", isApplied, kWide)) rinseBack(*blob);
    wet(stroke, "shi_fa");
}

void blowDry(const Stroke& stroke) {
    constexpr int kDrierEachMove = 5;
    // Drops dry wherever the wide reach finds them, even if the point itself misses the dry hair
    // and the method stops below.
    for (Node* drop : touched(stroke, "shi_fa", isUndried, kWide)) dryOff(*drop);
    Node& dryHair = stroke.girl.child("toufa_gan");
    if (!touches(stroke, dryHair)) return;
    // Dry hair fades in as wet hair fades out, their opacities adding up to 255. From 1 it goes to
    // 6, 11 and so on, and the 51st move is capped at 255, leaving the wet hair at 0. Progress
    // counts moves, not time.
    dryHair.setOpacity(std::min(kApplied, dryHair.opacity() + kDrierEachMove));
    stroke.girl.child("toufa").setOpacity(kApplied - dryHair.opacity());
}

void putOnHairBand(const Stroke& stroke) {
    Node& band = stroke.girl.child("faqia");
    // Once on, the band is no longer waiting, so this happens once, and not at all if decodePage
    // has already put it on.
    if (!isWaiting(band) || !touches(stroke, band)) return;
    HeadManager::getInstance().removeGuideHead();
    stroke.tool.setVisible(false);
    holdHairBack(stroke.girl);
    ParManager::getInstance().addWanChengXiaoParticle(band, true);
}

// Her skin.

void cleanse(const Stroke& stroke) {
    for (Node* foam : touched(stroke, "ximiannai", isWaiting)) {
        swell(*foam, kCreamSize);
        playBrush();
    }
}

void rinseCleanser(const Stroke& stroke) {
    rinseAway(stroke, "ximiannai");
    // The drops left here are the ones towelDry looks for.
    wet(stroke, "shi_lian");
}

void towelDry(const Stroke& stroke) {
    for (Node* drop : touched(stroke, "shi_lian", isUndried)) {
        dryOff(*drop);
        playBrush();
    }
}

void popPimples(const Stroke& stroke) {
    for (Node* pimple : blemishes(stroke, "doudou")) {
        pimple->setOpacity(kLeaving);
        pimple->run(scaleTo(kWipeSeconds, 0));
        for (Node* spot : pimple->parent()->children()) {
            // The spot with the pimple's own tag takes its place; swell makes it applied, which is
            // the state swab needs.
            if (spot->name() != "liunong" || spot->tag() != pimple->tag()) continue;
            spot->setVisible(true);
            swell(*spot, 1);
            SoundManager::getInstance().playEffect("sp_spa/ouch.mp3");
        }
    }
}

void swab(const Stroke& stroke) { wipe(stroke, "liunong"); }
void disinfect(const Stroke& stroke) { wipe(stroke, "hongyin"); }

void dabCream(const Stroke& stroke) {
    for (Node* cream : touched(stroke, "hulishuang", isWaiting)) {
        swell(*cream, kCreamSize);
        playTap();
    }
}

void layEyePatch(const Stroke& stroke) { lay(stroke, "yantie"); }
void rinseCream(const Stroke& stroke) { rinseAway(stroke, "hulishuang"); }

void paintMask(const Stroke& stroke) {
    drawOnMask(stroke, "sp_spa/sy/sp_mianmo2.png", DRAW_COPY);
    // The brush draws on every move, but it is heard only over the mask.
    if (touches(stroke, stroke.girl.child("mianmo"))) playBrush();
}

void layFruit(const Stroke& stroke) { lay(stroke, "shuiguopian"); }

void washMask(const Stroke& stroke) {
    drawOnMask(stroke, kBareMask, DRAW_CLEAR);
    // Fruit lies on the mask, so washing takes off the slices it touches along with the paint.
    for (Node* slice : touched(stroke, "shuiguopian", isApplied)) dropOff(*slice);
}

void trimBrows(const Stroke& stroke) {
    const std::vector<Node*> hairs = touched(stroke, "zamei", isApplied);
    if (hairs.empty()) return;
    // One hair goes with each move, even if several lie under the blades; without a hair there is
    // neither snip nor sound.
    dropOff(*hairs.front());
    stroke.tool.run(animate({"sp_spa/sy/sp_jian2.png", "sp_spa/sy/sp_jian1.png"}, 0.2f));
    SoundManager::getInstance().playEffect("jiandao.mp3");
}

}  // namespace game::spa
