/*
 * Sets the girl up for a visit and handles what happens outside the tray's drags: her blinking and
 * the peeling of the eye patches. It puts every treatment back to its starting state, picks the
 * pictures for the chosen girl and brings the tray in after a short wait. From then on the tray's
 * tools change this layout directly, and the opacity of its nodes tells both sides how far each
 * treatment has got.
 */
#include "game/areas/work/spa/SpaView.h"

#include "game/areas/work/spa/SpaTuiChuView.h"
#include "game/areas/work/spa/Treatments.h"
#include "game/data/DataManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"

namespace game {

using namespace spa;

namespace {
constexpr float kTrayWaitSeconds = 1.5f;
constexpr float kEyesOpenSeconds = 1.8f;
constexpr float kBlinkSeconds = 0.1f;
}  // namespace

void SpaView::onRun() {
    loadBackground("sp_csb/spa_bj.csb");
    loadUI("sp_csb/spa.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT);
    toolView_ = addChild(SpaToolView::create());
    toolView_->setVisible(false);
    add<SpaTuiChuView>();

    clearTreatments();
    onEye();
    run(after(kTrayWaitSeconds, [this] { toolView_->addComeAction(TOOL_IN_FROM_BOTTOM, true); }));

    const int girl = DataManager::getInstance().chosenGirl();
    ui<Sprite>("shenti").setImage(format("sp_spa/st/sp_st{}.png", girl));
    ui<Sprite>("face").setImage(format("sp_spa/st/sp_face{}.png", girl));
    ui<Sprite>("face/yanpi").setImage(format("spa/eyelids_{}.png", girl));
}

// Most spots are set to kWaiting instead of being hidden, since that is the state in which the
// tools look for them. Pimples and red marks keep the look the layout gives them; only the liunong
// spots are hidden, until popPimples shows the one with the pimple's tag.
void SpaView::clearTreatments() {
    ui("faqia").setOpacity(kWaiting);
    ui("toufa_gan").setOpacity(kWaiting);
    ui("toufa_dai").setVisible(false);
    for (const char* group :
         {"xifaye", "shi_fa", "hufasu", "ximiannai", "hulishuang", "shi_lian", "yantie", "shuiguopian"}) {
        for (Node* spot : ui(group).children()) spot->setOpacity(kWaiting);
    }
    for (Node* spot : ui("doudou").children()) {
        if (spot->name() == "liunong") spot->setVisible(false);
    }
}

// One round takes 1.9 seconds: 1.8 with the lids left alone and 0.1 with them shown. The round
// ends by following eyesClosed_, not by hiding the lids, or a blink would open her eyes in the
// middle of a treatment. A second call would start a second loop beside the first.
void SpaView::onEye() {
    Node& eyelids = ui("face/yanpi");
    eyelids.setVisible(false);
    eyelids.run(forever(sequence(delay(kEyesOpenSeconds), show(), delay(kBlinkSeconds),
                                 call([this](Node& lids) { lids.setVisible(eyesClosed_); }))));
}

void SpaView::onCloseEye(bool closed) {
    ui("face/yanpi").setVisible(closed);
    eyesClosed_ = closed;
}

bool SpaView::onTouchBegan(const Touch& touch, Event&) {
    if (ui("yantie").opacity() != kPeelable) return false;
    std::vector<Node*> patches = ui("yantie").children();
    // A patch that is already falling has kLeaving, so it can't be peeled twice.
    std::erase_if(patches, [](Node* patch) { return patch->opacity() != kApplied; });
    return pressFirstAmong(touch, patches);
}

void SpaView::onTouchEnded(const Touch&, Event&) {
    Node* patch = getClickNode();
    if (!patch) return;
    SoundManager::getInstance().playClickToolDouDou();
    HeadManager::getInstance().removeGuideHead(*patch);
    dropOff(*patch);
    // Patch and dark circle are paired by tag, so peeling the patch with tag 2 clears the circle
    // with tag 2.
    for (Node* darkCircle : ui("face/heiyanquan").children()) {
        if (darkCircle->tag() == patch->tag()) darkCircle->setVisible(false);
    }
}

}  // namespace game
