/*
 * Opens a fresh dialog on the UI layer for each request, choosing the case dialogs by the kind of
 * case and whether it has been accepted.
 */
#include "game/areas/quests/QuestDialogs.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/quests/cases/CaseViews.h"
#include "game/areas/quests/cases/ZhenTanTouXiangView.h"
#include "game/areas/quests/tasks/RenWuView.h"

namespace game {

namespace {
// The dialog gets no arguments; the case dialogs read ZhenTanManager themselves when they run.
template <class Dialog>
void open() {
    UiLayer::getInstance().addSUI(make<Dialog>());
}
}  // namespace

void openTaskDialog() { open<RenWuView>(); }

void openCaseDialog() {
    const ZhenTanManager& detective = ZhenTanManager::getInstance();
    if (detective.getLeiXing() == ZhenTanManager::kTownCase) {
        detective.getLingQu() ? open<ZhenTan1NeiRongView>() : open<ZhenTan1View>();
    } else {
        detective.getLingQu() ? open<ZhenTan2NeiRongView>() : open<ZhenTan2View>();
    }
}

void openDetectiveTitles() { open<ZhenTanTouXiangView>(); }

}  // namespace game
