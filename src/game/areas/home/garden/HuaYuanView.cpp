// The garden's screen, its growth and its touches. What the player does to a pot is in HuaYuanViewCare.cpp.

#include "game/areas/home/garden/HuaYuanView.h"

#include "engine/widgets/LoadingBar.h"
#include "game/app/flow/ScreenManager.h"
#include "game/areas/home/garden/Growth.h"
#include "game/areas/home/garden/HuaYuanManager.h"
#include "game/areas/home/garden/Pickers.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/economy/DengJiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

// A growing stage ends once this many seconds have passed and no need is pending.
constexpr int kStageSeconds = 30;
constexpr int kKindsOfPest = 4;
constexpr int kLeftPotLevel = 3;
constexpr int kRightPotLevel = 5;
constexpr Vec2 kPickerLift{0, 120};
/// The plant's picture, for each stage from the sprout on.
constexpr std::string_view kStageWords[] = {"faya", "miao", "zhizhu", "huabao", "hua", "hua"};

// The reference leads into the manager's own records, so a write through it changes the garden's
// state. The pot's tag must be the id of a record, because the result of find is dereferenced.
HUA_TYPE& recordOf(const Node& pot) { return *HuaYuanManager::getInstance().find(pot.tag()); }

bool needsWater(const HUA_TYPE& plant) { return plant.zuzhi == kWater; }

// Fertiliser has to match the seed, so a plant with leixing 4 asks for item 4. Weeds and insects
// draw one of their kinds, and water needs no item, which leaves zuzhi_id at 0.
void drawNeed(HUA_TYPE& plant) {
    plant.zuzhi = chance().from(kWeeds, kWater);
    plant.zuzhi_id = plant.zuzhi == kFertiliser ? plant.leixing : 0;
    if (plant.zuzhi == kWeeds || plant.zuzhi == kInsects) plant.zuzhi_id = chance().from(1, kKindsOfPest);
}

}  // namespace

// Kind 2 costs 600, kind 5 costs 800 and kind 6 costs 1000.
int HuaYuanView::priceOf(int kind) { return kind <= 2 ? 600 : kind <= 5 ? 800 : 1000; }

void HuaYuanView::onRun() {
    loadBackground("sp_csb/jia_huayuan_bj.csb");
    loadUI("sp_csb/jia_huayuan.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT);
    EffectManager::getInstance().playScale(ui("huadian"));
    // showBubble takes a visible bubble for one already set up, so they must all start hidden.
    for (Node* bubble : ui("xuqiu").children()) bubble->setVisible(false);
    addHuaPenKaiQi();
    ui("shuihu").setVisible(false);
    // An opacity other than kAvailableOpacity tells addZuZhi that the can has yet to be brought
    // out.
    ui("shuihu").setOpacity(kOwnedOpacity);
    addHuaPen();
    // The first pass runs at once, then one each second. It only looks at the clock, so a late or
    // missed pass loses no growing time.
    run(forever(sequence(call([this] { addJieDuan(); }), delay(1))));

    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isAt(kGardenDoor)) return;
    run(after(1.5f, [this, &guide] {
        // The guide may have moved on during the delay, so the step is checked again.
        if (!guide.isAt(kGardenDoor)) return;
        guide.setHuaYuanXinShouIndex(kGardenFlowerShop);
        guide.addStepHuaYuan(&ui("huadian"));
    }));
}

void HuaYuanView::addHuaPenKaiQi() {
    const int level = DengJiManager::getInstance().getLevel();
    // Pot 2 is not tied to a level: at level 4 the player has pots 1 and 2, and pot 3 follows at
    // level 5.
    potNode(1).setVisible(level >= kLeftPotLevel);
    potNode(3).setVisible(level >= kRightPotLevel);
    for (const Node* pot : pots()) {
        // The parts of a pot start hidden, and addJieDuan shows those that its stage calls for.
        // showPlant also relies on this to start the plant's animation.
        for (Node* part : pot->children()) part->setVisible(false);
    }
}

void HuaYuanView::addHuaPen() {
    for (Node* pot : pots()) {
        const int kind = recordOf(*pot).huapen;
        pot->as<Sprite>()->setImage(kind < 1 ? "sp_huayuan/huayuan/huapenmoren.png"
                                             : format("sp_huayuan/huayuan/huapen{}.png", kind));
        if (kind >= 1) pot->removeChild("huanrao_par");
    }
}

void HuaYuanView::addJieDuan() {
    for (Node* pot : pots()) {
        const HUA_TYPE& plant = recordOf(*pot);
        // A pot without a seed has nothing to draw, and the one named by potInCare_ is left as it
        // is until it is released.
        if (plant.leixing == 0 || plant.id == potInCare_) continue;
        // A need stops growth: the clock is read only in grow, which a plant with a need does not
        // reach.
        if (plant.zuzhi > kNoNeed) {
            pot->child("jindu").setVisible(false);
            addZuZhi(*pot, plant.zuzhi, plant.zuzhi_id);
        } else {
            grow(*pot);
        }
        // This comes after grow, so a stage that has just ended shows its new picture in the same
        // pass.
        showPlant(*pot);
    }
}

void HuaYuanView::grow(Node& pot) {
    const HUA_TYPE& plant = recordOf(pot);
    const bool forSale = plant.jieduan >= kPotted;
    pot.child("zacao").setVisible(false);
    pot.child("chongzi").setVisible(false);
    // Up to the bud a plant shows its progress bar, and once potted its price and sale sign. In
    // bloom it shows neither, as it waits for a pot to be chosen.
    pot.child("mai").setVisible(forSale);
    pot.child("jiage").setVisible(forSale);
    pot.child("jindu").setVisible(plant.jieduan < kBloom);
    if (forSale) pot.child("jiage").firstChild<NumberLabel>().setNumber(priceOf(plant.leixing));
    if (plant.jieduan >= kBloom) return;

    const std::int64_t elapsed = saturatedSecondsBetween(plant.kaishishijian, GongZuoManager::getCurrentTime());
    if (elapsed >= kStageSeconds) return endStage(pot);
    // After 12 seconds the bar stands at 12 / 30 * 100 = 40. Without the cast the whole-number
    // division would keep it at 0.
    pot.child<LoadingBar>("jindu/bar").setPercent(static_cast<float>(elapsed) / kStageSeconds * 100);
}

void HuaYuanView::endStage(Node& pot) {
    HUA_TYPE& plant = recordOf(pot);
    pot.child("jindu").setVisible(false);
    // A stalk (3) becomes a bud (4) and draws a need, while a bud becomes a bloom (5), which needs
    // nothing more and is celebrated instead.
    if (++plant.jieduan < kBloom) {
        drawNeed(plant);
    } else {
        SoundManager::getInstance().playEffect("hecai.mp3");
        ParManager::getInstance().addParticle("particle/huanzhuang/particle_xj1.plist", pot.child("hua"));
        ParManager::getInstance().addHuanRaoParticle(pot);
    }
    // The next stage counts from now, not from when this one was due, so an hour away ends one
    // stage and not many.
    plant.kaishishijian = GongZuoManager::getCurrentTime();
    LocalManager::getInstance().writeLocal_HuaYuan();
}

void HuaYuanView::showPlant(Node& pot) {
    const HUA_TYPE& plant = recordOf(pot);
    // The words start at the sprout, so stage 1 takes index 0 and stage 6 index 5. The clamp gives
    // a planted pot still at stage 0 the sprout's picture.
    const std::string_view stage = kStageWords[std::clamp<int>(plant.jieduan, kSprout, kPotted) - kSprout];
    auto& picture = pot.child<Sprite>("hua");
    picture.setImage(format("sp_huayuan/huayuan/hua{}_{}.png", plant.leixing, stage));
    // The picture is renewed at each pass, but the swaying starts only when the plant first
    // appears; otherwise it would begin again every second.
    if (picture.isVisible()) return;
    picture.setVisible(true);
    picture.stopAllActions();
    picture.run(forever(sequence(scaleTo(2, 0.9f), scaleTo(2, 1))));
}

void HuaYuanView::addZuZhi(Node& pot, int need, int item) {
    if (need == kWeeds || need == kInsects) {
        auto& pest = pot.child<Sprite>(need == kWeeds ? "zacao" : "chongzi");
        // This is called every second while the need lasts. A visible pest means that the first
        // call has already set up both it and the bubble.
        if (pest.isVisible()) return;
        pest.setVisible(true);
        pest.setImage(format("sp_huayuan/huayuan/{}{}.png", pest.name(), item));
    }
    // All pots share one can, so it is brought out for the first thirsty plant and left alone for
    // the others.
    if (Node& can = ui("shuihu"); need == kWater && can.opacity() != kAvailableOpacity) {
        can.setOpacity(kAvailableOpacity);
        can.stopAllActions();
        EffectManager::getInstance().addToolEffect(can);
    }
    showBubble(pot.tag(), need, item);
}

void HuaYuanView::showBubble(int pot, int need, int item) {
    Node& bubble = bubbleOf(pot);
    if (bubble.isVisible()) return;
    bubble.setVisible(true);
    // The tags of the icons are the numbers of the needs, so exactly the matching ones stay
    // visible.
    for (Node* icon : bubble.children()) icon->setVisible(icon->tag() == need);

    Node* icon = bubble.findByTag(need);
    // The tool carries the same number as the pest: weeds zacao3.png ask for chucaoji3.png.
    if (need == kWeeds) icon->as<Sprite>()->setImage(format("sp_huayuan/huayuan/chucaoji{}.png", item));
    if (need == kInsects) icon->as<Sprite>()->setImage(format("sp_huayuan/huayuan/shachongji{}.png", item));
    if (need == kFertiliser) {
        icon->firstChild<Sprite>().setImage(format("sp_huayuan/huayuan/qipao_feiliao_hua{}.png", item));
    }

    bubble.setScale(0);
    // An earlier bubble's endless pulse has to stop, or it would fight with the new one over the
    // scale.
    bubble.stopAllActions();
    bubble.run(sequence(easeBackOut(scaleTo(0.5f, 0.4f)), forever(sequence(scaleTo(1, 0.5f), scaleTo(1, 0.3f)))));
}

bool HuaYuanView::onTouchBegan(const Touch& touch, Event&) {
    // During the garden tutorial nothing but the flower shop button can be pressed.
    if (XinShouManager& guide = XinShouManager::getInstance(); guide.isGardenRunning()) {
        setClickNode(guide.admit(touch, {{kGardenFlowerShop, &ui("huadian")}}));
        return getClickNode() != nullptr;
    }
    if (pressFirstOf(touch, {"huadian"})) return true;
    if (Node& can = ui("shuihu"); getIsClickNode(&can, touch.location)) {
        setDropNode(&can);
        onDropBegin(touch);
        return true;
    }
    // The sale sign is a child of the pot and is tried first, so that a touch on it is not taken
    // for one on the pot.
    return std::ranges::any_of(pots(), [&](Node* pot) { return pressFirstAmong(touch, {&pot->child("mai"), pot}); });
}

void HuaYuanView::onTouchMoved(const Touch& touch, Event&) {
    const Sprite* can = getDropingView();
    if (!getDropNode() || !can || !can->isVisible()) return;
    // The can pours from a point to the left of the finger and below it. One of 100 by 50 at scale
    // 1 pours 80 to the left and 10 down.
    const Vec2 spout =
        touch.location - can->size().at({0.8f * can->scaleX(), 0.2f * can->scaleY()});  // its lower left corner
    for (const Node* pot : pots()) {
        // Pots that do not wait for water ignore the can as it passes over them.
        if (needsWater(recordOf(*pot)) && getIsClickNode(pot, spout)) addJiaoShui(pot->tag());
    }
    onDropMove(touch);
}

void HuaYuanView::onTouchEnded(const Touch& touch, Event&) {
    if (Node* tapped = getClickNode()) {
        SoundManager::getInstance().playClickToolDouDou();
        if (pressed("huadian")) {
            XinShouManager::getInstance().endGardenTutorial();
            return ScreenManager::getInstance().changeScene(SCENE_HUADIAN);
        }
        // The sign's parent is the pot, whose tag is the pot's id; any other pressed node here is
        // a pot itself.
        pressed("mai") ? addChuShou(tapped->parent()->tag()) : openPicker(*tapped);
    }
    if (!getDropNode()) return;
    // The can fades out once no plant is thirsty, and addZuZhi brings it back for the next one.
    if (std::ranges::none_of(HuaYuanManager::getInstance(), needsWater)) ui("shuihu").setOpacity(0);
    onDropEnd(touch);
}

void HuaYuanView::openPicker(Node& pot) {
    const HUA_TYPE& plant = recordOf(pot);
    PickerView* picker = nullptr;
    // An empty pot offers seeds, a need its remedy and a bloom the flower pots. The need is tested
    // before the bloom. Thirst, undisturbed growth and a potted flower open no picker.
    if (plant.jieduan == kEmptyPot) {
        picker = &add<HuaYuanZhongZiView>();
    } else if (plant.zuzhi == kWeeds || plant.zuzhi == kInsects) {
        picker = &add<HuaYuanShaChongChuCaoView>();
    } else if (plant.zuzhi == kFertiliser) {
        picker = &add<HuaYuanHuaFeiView>();
    } else if (plant.jieduan == kBloom) {
        picker = &add<HuaYuanHuaPenView>();
    }
    if (!picker) return;
    picker->huaId = plant.id;
    picker->zuZhi = plant.zuzhi;
    picker->zuZhiId = plant.zuzhi_id;
    // The pot's position is in its parent's coordinates, so the lifted point goes through world
    // space into this view's own.
    picker->setPosition(toLocal(pot.parent()->toWorld(pot.position() + kPickerLift)));
}

}  // namespace game
