/*
 * Shows two groups of titles, earned and locked, and in each of them the ones that fit the
 * detective's rank. Closing the dialog at the tutorial's last step also ends the tutorial.
 */
#include "game/areas/quests/cases/ZhenTanTouXiangView.h"

#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinShouLayer.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/guide/XinShouPopups.h"

namespace game {

void ZhenTanTouXiangView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/zhentan_touxian.csb"), {{"bg", "sp_sy_ui_yingwen/sp_touxiang/diban_ying.png"}});
    addTouXian();
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepOpenTitles, &ui("close")); }));
}

void ZhenTanTouXiangView::addTouXian() {
    showTitles(ui("touxian"), true);
    showTitles(ui("touxian_suo"), false);
}

void ZhenTanTouXiangView::showTitles(Node& group, bool earned) {
    for (Node* title : group.children()) {
        // A title's tag is the rank that it takes. At rank 2, tag 2 shows in the earned group and
        // hides in the locked one, and tag 3 does the reverse.
        title->setVisible((ZhenTanManager::getInstance().getLevel() >= title->tag()) == earned);
        // Children that are not sprites have only their visibility set.
        if (auto* picture = title->as<Sprite>()) {
            translate(*picture,
                      format("sp_sy_ui_yingwen/sp_touxiang/touxiang{}{}.png", title->tag(), earned ? "" : "_suo"));
        }
    }
}

bool ZhenTanTouXiangView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(XinShouManager::getInstance().admitOnlyAt(kStepCloseTitles, touch, ui("close")));
    return true;
}

void ZhenTanTouXiangView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    UiLayer::getInstance().removeSUI(*this);
    XinShouManager& guide = XinShouManager::getInstance();
    // Outside the tutorial the dialog just closes. At this step the tutorial is marked as done
    // before its final view appears.
    if (!guide.isAt(kStepCloseTitles)) return;
    guide.setXinShouIndex(kTutorialDone);
    XinShouLayer::getInstance().add<XinShouJieShuView>();
}

}  // namespace game
