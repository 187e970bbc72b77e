/*
 * Carries one drag of a spa tool from pick-up to release. Picking up finds the tool's entry in
 * kTools, hangs its picture on the finger, starts its spray and closes the girl's eyes; each move
 * hands the working point to the tool's treatment; letting go ends the sound, opens the eyes and
 * checks whether the reward is due. The steps share held_, so moves and releases rely on a pick-up
 * that succeeded. The treatments change the layout of the parent, which must be a SpaView.
 */
#include "game/areas/work/spa/SpaToolView.h"

#include "game/areas/work/spa/SpaView.h"
#include "game/areas/work/spa/Treatments.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"
#include "game/framework/pixels/DrawManager.h"

#include <algorithm>

namespace game {

using namespace spa;

namespace {

constexpr int kPages = 8;
constexpr int kFirstFacePage = 4;
constexpr int kRewardCoins = 200;

// Compares the treatments themselves, so a tool without one never matches. Anything else that
// comes to draw on the mask must be added here, or its drag won't be framed by onDrawBegan and
// onDrawEnd.
bool drawsOnMask(const Tool& tool) { return tool.work == paintMask || tool.work == washMask; }

}  // namespace

void SpaToolView::onRun() {
    loadUI("sp_csb/spa_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH);
    setMaxPage(kPages);
    initPage(false);
}

void SpaToolView::onExit() {
    DrawManager::getInstance().clearDrawImage(kBareMask);
    MoveToolView::onExit();
}

SpaView& SpaToolView::salon() const { return dynamic_cast<SpaView&>(*parent()); }

bool SpaToolView::onToolDropBegan(const Touch& touch) {
    // The foundation's bottle hands over its puff.
    Node& clicked = *getClickNode();
    Node& source = clicked.name() == "fendi_ping" ? ui("tool/tool8/fendi") : clicked;
    const auto tool = std::ranges::find(kTools, source.name(), &Tool::name);
    if (tool == kTools.end()) return false;

    held_ = &*tool;
    setDropNode(&source);
    onDropBegin(touch, tool->picture, {.scale = tool->scale});
    startSpray(tool->spray);
    if (tool->work == putOnHairBand) HeadManager::getInstance().addGuideHead(salon().ui("faqia"), HEAD_BOTTOM_LEFT);
    if (drawsOnMask(*tool)) DrawManager::getInstance().onDrawBegan(touch.location);
    salon().onCloseEye(true);
    // The tool's place in the table is its bit: hufasu, the third entry, sets bit 2. Picking it up
    // is enough, whatever it then does to the girl.
    toolFlags_.set(static_cast<std::size_t>(tool - kTools.begin()));
    return true;
}

void SpaToolView::startSpray(const Spray& spray) {
    if (!spray.loop.empty()) SoundManager::getInstance().playLoopEffect(spray.loop);
    if (spray.particles.empty()) return;
    // The particles hang on the dragged copy, which is why onDropBegin has to run before this.
    Sprite& copy = *getDropingView();
    Node& particles = ParManager::getInstance().addNodeParticle(spray.particles, copy);
    particles.setPosition(copy.size().at(spray.from));
    particles.setRotation(spray.rotation);
    if (spray.behind) particles.setZOrder(-1);
}

void SpaToolView::onToolDropMoved(const Touch& touch) {
    Sprite* copy = getDropingView();
    // Some treatments hide the copy once it has done its work; the rest of that drag then does
    // nothing.
    if (!getDropNode() || !copy || !copy->isVisible()) return;
    if (held_->work) {
        // The tip is measured from the anchor and scaled like the copy. With a picture 200 high,
        // its anchor in the middle and a scale of 1.2, a tip at 0.74 lies 0.24 * 200 * 1.2 = 57.6
        // above the touch.
        const Vec2 toTip = copy->size().at(held_->tip - copy->anchor());
        const Vec2 point = touch.location + Vec2{toTip.x * copy->scaleX(), toTip.y * copy->scaleY()};
        held_->work({*salon().getUINode(), *copy, getDropNode()->tag(), point});
    }
    onDropMove(touch);
}

void SpaToolView::onToolDropEnded(const Touch& touch) {
    if (!getDropNode()) return;
    salon().onCloseEye(false);
    HeadManager::getInstance().removeGuideHead();
    rewardOnce();
    if (!held_->spray.loop.empty()) SoundManager::getInstance().stopLoopEffect(held_->spray.loop);
    if (held_->work == layEyePatch) offerPeeling();
    if (drawsOnMask(*held_)) DrawManager::getInstance().onDrawEnd();
    onDropEnd(touch);
}

void SpaToolView::rewardOnce() {
    // The flags stay set once complete, so without rewarded_ each later release would pay again.
    if (!toolFlags_.all() || rewarded_) return;
    rewarded_ = true;
    const Node& face = salon().ui("face");
    ParManager::getInstance().addWanChengParticle(face, true);
    JinBiManager::getInstance().addJinBi(kRewardCoins, &face);
    ChengJiuManager::getInstance().advance(ChengJiuManager::kSpaTreatments);
}

void SpaToolView::offerPeeling() {
    Node& group = salon().ui("yantie");
    const std::vector<Node*> patches = group.children();
    // One patch still waiting is enough to hold the peeling back. Otherwise the group's own
    // opacity becomes the signal that SpaView::onTouchBegan looks for.
    if (std::ranges::any_of(patches, [](Node* patch) { return patch->opacity() <= kWaiting; })) return;
    group.setOpacity(kPeelable);
    for (Node* patch : patches) HeadManager::getInstance().addParticleGuideHead(*patch, 1);
}

void SpaToolView::decodePage() {
    if (getCurrentPage() != kFirstFacePage) return;
    // Her face needs the hair out of the way, however far its washing got.
    for (Node* foam : salon().ui("xifaye").children()) foam->setOpacity(kWaiting);
    salon().ui("hufasu").setVisible(false);
    holdHairBack(*salon().getUINode());
}

}  // namespace game
