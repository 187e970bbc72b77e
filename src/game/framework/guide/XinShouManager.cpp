/*
 * Holds the current step of four tutorials and turns it into a hint on the screen. The `addStep`
 * methods hand the step to `point`, which finds the target, puts a tapping hand on it and adds a
 * ring with any speech. Touches come in through `admit`, which gives a node only while its step is
 * the current one; it does not move the step, so the caller must do that, for instance with
 * `advanceFrom`. The tutorials share one numbering without overlaps, so a step's number alone
 * tells which tutorial it belongs to.
 */
#include "game/framework/guide/XinShouManager.h"

#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/XinShouLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"
#include "game/framework/guide/HeadManager.h"
#include "game/framework/guide/XinShouPopups.h"
#include "game/framework/guide/XinShouTiShiView.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kHintName = "xinshou_quan";

/// Each of these points at the HUD, so that the world map can take the tutorial up again.
constexpr int kCheckpoints[] = {kStepOpenTask, kStepOpenFinder, kStepGoHome, kStepOpenCase, kTutorialDone};

/// What a step says, and in which bubble. The other steps only point.
struct Speech {
    int step;
    // The key under which `addTiShi` looks up the text.
    std::string_view key;
    int bubble;
};

// A step without a row here still gets its ring, but no bubble.
constexpr Speech kSpeeches[] = {
    {kStepOpenTask, "2", 4}, {kStepTaskStyles, "2_3", 1},    {kStepGoShopping, "3", 1}, {kStepOpenFinder, "4", 1},
    {kStepPickShop, "5", 2}, {kStepCloseFavourites, "9", 3}, {kStepOpenCase, "6", 4},   {kStepCloseTitles, "11", 2},
    {kIceCreamCup, "7", 2},  {kBurgerBun, "7", 2},           {kGardenGoHome, "8", 5},   {kGardenFlowerShop, "12", 3},
};

// Gives null when there is no dialog or it is not a view; `point` then shows nothing.
Node* inTaskDialog(Node* dialog, std::string_view path) {
    const BaseView* view = dialog ? dialog->as<BaseView>() : nullptr;
    return view ? &view->ui(path) : nullptr;
}

/// The task's first style badge: the task dialog keeps the row that the tutorial's task shows fourth.
Node* firstStyleBadge(Node* dialog) {
    const Node* groups = inTaskDialog(dialog, "shuxing");
    return groups ? &groups->childAt(3).firstChild() : nullptr;
}

// Steps on the HUD find their own node and ignore what is given. Steps inside the task dialog take
// the given node as that dialog and look within it. For the rest, the given node is itself the
// target.
Node* targetOf(int step, Node* given) {
    switch (step) {
        case kStepOpenTask:
        case kStepReopenTask: return &XinXiLayer::tasks().ui("renwu");
        case kStepTaskStyles: return firstStyleBadge(given);
        case kStepGoShopping: return inTaskDialog(given, "gouwu");
        case kStepOpenFinder: return &XinXiLayer::bar().ui("tool/tool1/zhaoxun");
        case kStepLeaveShop: return &XinXiLayer::bar().ui("tool/tool2/tuichu");
        case kStepOpenFavourites: return &XinXiLayer::bar().ui("tool/tool1/shoucang");
        case kStepGoHome:
        case kGardenGoHome: return &XinXiLayer::bar().ui("tool/tool1/home");
        case kStepStartShow: return inTaskDialog(given, "paidui");
        case kStepOpenCase: return &XinXiLayer::tasks().ui("zhentan_renwu");
        case kStepOpenTitles: return &XinXiLayer::card().ui("zhentan");
        default: return given;
    }
}

}  // namespace

void XinShouManager::setXinShouIndex(int index) {
    index_ = index;
    // The call passes no step, so `index_` must hold the new one by now. Reaching step 2 or 3
    // writes nothing here, while 1 and 4 are checkpoints.
    if (std::ranges::count(kCheckpoints, index) > 0) LocalManager::getInstance().writeLocal_XinShou();
}

bool XinShouManager::isGardenRunning() const {
    // Both ends are left out: 38 is not yet begun and 42 is finished, so only 39 to 41 count.
    return getHuaYuanXinShouIndex() > kGardenUnseen && getHuaYuanXinShouIndex() < kGardenDone;
}

bool XinShouManager::isAt(int step) const {
    // The ranges are tested from the highest down, so the order matters: 33 is below 38 but not
    // below 31, and is compared with the hamburger step. Tested the other way round, it would be
    // taken for an ice-cream step.
    if (step >= kGardenUnseen) return step == getHuaYuanXinShouIndex();
    if (step >= kBurgerUnseen) return step == getHanbaoXinShouIndex();
    if (step >= kIceCreamUnseen) return step == getBingjilingXinShouIndex();
    return step == index_;
}

Node* XinShouManager::admit(const Touch& touch, std::initializer_list<Pointed> nodes) {
    for (const auto& [step, node] : nodes) {
        if (!isAt(step) || !BaseView::getIsClickNode(node, touch.location)) continue;
        // The hint goes only on a hit; a touch elsewhere leaves it standing.
        removeQuan();
        return node;
    }
    return nullptr;
}

Node* XinShouManager::admitOnlyAt(MainStep step, const Touch& touch, Node& node) {
    if (isRunning()) return admit(touch, {{step, &node}});
    return BaseView::getIsClickNode(&node, touch.location) ? &node : nullptr;
}

void XinShouManager::advanceFrom(MainStep step, Node* given) {
    // Makes a repeated call harmless: once step 5 has become 6, a second call for 5 does nothing.
    // The given node belongs to the new step, not to the one being left.
    if (index_ != step) return;
    setXinShouIndex(step + 1);
    addStep(given);
}

void XinShouManager::addStep(Node* given) {
    removeQuan();
    if (index_ == kStepWelcome) XinShouLayer::getInstance().add<XinShouKaiShiView>();
    // Comes before `point`, which takes its target for this step from the same view.
    if (index_ == kStepOpenCase) XinXiLayer::tasks().changeInfo();
    if (index_ > kStepWelcome && isRunning()) point(index_, given);
}

void XinShouManager::addStepBingJiLing(Node* given) {
    showSideStep(getBingjilingXinShouIndex(), kIceCreamUnseen, kIceCreamDone, given);
}

void XinShouManager::addStepHanBao(Node* given) {
    showSideStep(getHanbaoXinShouIndex(), kBurgerUnseen, kBurgerDone, given);
}

void XinShouManager::endGardenTutorial() {
    // A tutorial that has not begun stays unseen, so it can still start later.
    if (!isGardenRunning()) return;
    setHuaYuanXinShouIndex(kGardenDone);
    removeQuan();
}

void XinShouManager::addStepHuaYuan(Node* given) {
    // She has gone into a boutique before the tutorial could begin, and the bar has no home button there.
    if (!isAt(kGardenFlowerShop) && Main2Layer::getInstance().getUINode()) endGardenTutorial();
    // The step is read only now, because the line above may just have ended the tutorial; then
    // nothing is shown.
    showSideStep(getHuaYuanXinShouIndex(), kGardenUnseen, kGardenDone, given);
}

void XinShouManager::addQuan(const Node& target, std::string_view key, int kind) {
    auto& hint = XinShouLayer::getInstance().add<XinShouTiShiView>();
    // `removeQuan` and `showSideStep` find the hint by this name.
    hint.setName(kHintName);
    // The view must stand on its target before the bubble opens, because the bubble is fitted into
    // the window from there.
    hint.follow(target);
    hint.addTiShi(key, kind);
}

void XinShouManager::removeQuan() {
    HeadManager::getInstance().removeClickHead();
    XinShouLayer::getInstance().removeChild(kHintName);
}

void XinShouManager::showSideStep(int step, int unseen, int done, Node* given) {
    // Takes away only the ring; an earlier tapping hand is replaced when `point` adds the new one.
    XinShouLayer::getInstance().removeChild(kHintName);
    if (step > unseen && step < done) point(step, given);
}

void XinShouManager::point(int step, Node* given) {
    const Node* target = targetOf(step, given);
    if (!target) return;
    // The styles are only there to be looked at.
    if (step != kStepTaskStyles) HeadManager::getInstance().addClickHead(*target, HEAD_CENTER);
    const auto speech = std::ranges::find(kSpeeches, step, &Speech::step);
    if (speech == std::end(kSpeeches)) return addQuan(*target, "", 0);
    addQuan(*target, speech->key, speech->bubble);
}

}  // namespace game
