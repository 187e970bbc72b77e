/*
 * Builds the home and sorts out its touches. Set-up words the bubbles, dresses the scene, shows
 * the pet, and then picks up a tutorial that has led here. Each touch is matched to at most one
 * node when the finger goes down, and a running tutorial narrows that choice to what it is waiting
 * for. Moves drag the girl with her bubble; lifting the finger opens the garden, the dressing
 * panel or another scene, or turns her round.
 */
#include "game/areas/home/JiaView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/home/dressing/HudSlide.h"
#include "game/areas/home/dressing/JiaZhuangBanView.h"
#include "game/areas/home/garden/GardenDoor.h"
#include "game/data/DataManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A pet's animation, and where its speech bubble goes.
struct Pet {
    std::string_view layout;
    Vec2 bubble;
};

// Looked up by item id less one, so the rows must stay in the order of the pets' ids: pet 2 takes
// the second row, with its bubble at 771, 387.
constexpr Pet kPets[] = {
    {"sp_csb/chongwu_gou_animate.csb", {708, 248}},
    {"sp_csb/chongwu_ma_animate.csb", {771, 387}},
    {"sp_csb/chongwu_qie_animate.csb", {793, 288}},
    {"sp_csb/chongwu_zhu_animate.csb", {799, 261}},
};
constexpr float kPetScale = 0.8f;

/// Where the girl would like to go: the tag of her bubble.
enum Wish : int { kSpa = 1, kMakeUp };

constexpr Vec2 kBubbleFromGirl{57, 155};
constexpr Vec2 kDressingSpot{200, 330};
/// How near to the window's edges she can be dragged.
constexpr Vec2 kDragMargin{50, 100};
/// A finger that has moved no further than this turns her round.
constexpr float kFlipSlop = 10;

// Grows the bubble from nothing after the delay. A negative `scaleX` mirrors it, and the lasting
// effect gets the same scales so that the bubble does not flip back. That effect starts only when
// the pop-up has ended, as both work on the scale.
void popUp(Node& bubble, float seconds, float scaleX) {
    bubble.setScale(0);
    bubble.run(sequence(delay(seconds), easeBackOut(scaleTo(0.5f, scaleX, 1)),
                        call([&bubble, scaleX] { EffectManager::getInstance().playScale(bubble, scaleX, 1); })));
}

}  // namespace

void JiaView::onRun() {
    loadUI("sp_csb/jia.csb", ALIGN_CENTER, SCALE_FIT);
    EffectManager::getInstance().playScale(ui("huayuan"));
    addJueSeYanSe(ui("girl"));
    wordBubbles();
    addSaveFace();
    drawFurniture();
    drawOutfit();
    addChongWu();
    addDuiHua();
    continueTutorials();
}

void JiaView::wordBubbles() {
    constexpr std::string_view kLines[2][2] = {{"14", "15"}, {"16", "17"}};
    const LanguageManager& language = LanguageManager::getInstance();
    ui("duihua").firstChild<Label>().setText(language.getInfo("13"));
    const int wish = chance().from(kSpa, kMakeUp);
    Node& bubble = ui("duihua_girl");
    // The tag carries the wish to `onTouchEnded`, which picks the scene by it. The wish also picks
    // the row of lines: `kMakeUp` is 2, so row 1, and the bubble says "16" or "17".
    bubble.setTag(wish);
    bubble.firstChild<Label>().setText(language.getInfo(kLines[wish - kSpa][chance().below(2)]));
}

void JiaView::addChongWu() {
    Node& holder = ui("chongwu");
    holder.removeAllChildren();
    DataManager& data = DataManager::getInstance();
    for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
        if (item.name != "icon_chongwu" || !item.open) continue;
        // With none chosen, the first open pet becomes the chosen one and is stored as such. If
        // pets 2 and 3 are open, pet 2 is stored and shown, and the loop ends there. With no pet
        // open the holder stays empty.
        if (data.getChongWu() == 0) data.setChongWu(item.id);
        if (data.getChongWu() != item.id) continue;
        const Pet& pet = kPets[item.id - 1];
        ui("duihua").setPosition(pet.bubble);
        holder.addChild(ReaderManager::getActionNodeFromStudio(pet.layout, ALIGN_NONE, SCALE_NONE, true))
            .setScale(kPetScale);
        return;
    }
}

void JiaView::addDuiHua() {
    popUp(ui("duihua"), 3, 1);
    popUp(ui("duihua_girl"), static_cast<float>(chance().from(10, 19)), -1);
}

void JiaView::continueTutorials() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(kStepGoHome)) {
        run(after(1, [this, &tutorial] { tutorial.advanceFrom(kStepGoHome, &ui("chongwu")); }));
    }
    if (tutorial.isAt(kGardenGoHome)) {
        run(after(1, [this, &tutorial] {
            // Asked again, because the tutorial may have moved on during the second's wait.
            if (!tutorial.isAt(kGardenGoHome)) return;
            tutorial.setHuaYuanXinShouIndex(kGardenDoor);
            tutorial.addStepHuaYuan(&ui("huayuan"));
        }));
    }
}

bool JiaView::touchesPet(const Touch& touch) const {
    // The holder's children are whole animations; the finger has to be on one of their parts, a
    // level further down.
    return std::ranges::any_of(ui("chongwu").children(), [&](const Node* pet) {
        return std::ranges::any_of(pet->children(), [&](Node* part) { return getIsClickNode(part, touch.location); });
    });
}

Node* JiaView::touchedBy(const Touch& touch) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    // While this tutorial runs, every touch is refused but one on the pet at the step that asks
    // for it. That touch also takes the tutorial's ring away.
    if (tutorial.isRunning()) {
        if (!tutorial.isAt(kStepTapPet) || !touchesPet(touch)) return nullptr;
        tutorial.removeQuan();
        return &ui("chongwu");
    }
    if (tutorial.isGardenRunning()) return tutorial.admit(touch, {{kGardenDoor, &ui("huayuan")}});

    // Set only when no tutorial is running, which is enough: the tutorials offer the pet or the
    // door, and these points serve the girl alone.
    touchStartPoint_ = touch.location;
    touchLastPoint_ = touch.location;
    // The first match wins, so where nodes overlap, this order decides: her bubble goes before the
    // girl herself.
    for (const std::string_view name : {"huayuan", "chongwu", "duihua_girl", "girl"}) {
        if (name == "chongwu" ? touchesPet(touch) : getIsClickNode(&ui(name), touch.location)) return &ui(name);
    }
    return nullptr;
}

bool JiaView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(touchedBy(touch));
    return getClickNode() != nullptr;
}

void JiaView::onTouchMoved(const Touch& touch, Event&) {
    if (!pressed("girl")) return;
    const Node& girl = ui("girl");
    // She moves by the finger's step since the last move, so she does not jump to be centred under
    // it. The limits apply in the window, before the change to her parent's coordinates: in a
    // window 1024 wide, x stays from 50 to 974.
    const Vec2 wanted = girl.worldPosition() + touch.location - touchLastPoint_;
    const Size window = windowSize();
    moveGirlTo(girl.toParent({std::min(std::max(wanted.x, kDragMargin.x), window.width - kDragMargin.x),
                              std::min(std::max(wanted.y, kDragMargin.y), window.height - kDragMargin.y)}));
    // Kept up even while an edge holds her back, so that she follows as soon as the finger turns
    // round.
    touchLastPoint_ = touch.location;
}

void JiaView::onTouchEnded(const Touch& touch, Event&) {
    Node* touched = getClickNode();
    if (!touched) return;
    SoundManager::getInstance().playClickToolDouDou();
    if (pressed("huayuan")) return openGardenDoor();
    if (pressed("chongwu")) return openDressingPanel();
    if (pressed("duihua_girl")) {
        if (touched->tag() == kSpa) ScreenManager::getInstance().changeScene(SCENE_SPA);
        if (touched->tag() == kMakeUp) ScreenManager::getInstance().changeScene(SCENE_HUAZHUANG);
        return;
    }
    const Vec2 moved = touch.location - touchStartPoint_;
    // Only the two ends of the touch are compared, each axis by itself and with its fraction
    // dropped: 10.9 still counts as a tap, 11 does not. A drag that returns to its start therefore
    // turns her round as well.
    const bool tapped = std::abs(std::trunc(moved.x)) <= kFlipSlop && std::abs(std::trunc(moved.y)) <= kFlipSlop;
    if (tapped) touched->setScale(-touched->scaleX(), touched->scaleY());
}

void JiaView::moveGirlTo(Vec2 position) {
    // Every move of the girl goes through here, to keep her bubble at the same offset: at the
    // dressing spot 200, 330 it stands at 257, 485.
    ui("girl").setPosition(position);
    ui("duihua_girl").setPosition(position + kBubbleFromGirl);
}

void JiaView::openDressingPanel() {
    moveGirlTo(kDressingSpot);
    slideHudAway();
    UiLayer::getInstance().addSUI(make<JiaZhuangBanView>());
}

}  // namespace game
