/*
 * Draws the calendar once from the records of DailyManager, marks the latest claimed day as today
 * and lets its flag pop in. After that only the close button reacts, and it removes the view.
 */
#include "game/extras/daily/DailyView.h"

#include "game/extras/daily/DailyManager.h"

namespace game {

void DailyView::onRun() {
    addGrayLayer();
    loadDialog("daily/daily.csb");
    initFlag();
}

void DailyView::initFlag() {
    const Node& calendar = ui("daily");
    int latest = 0;
    for (const DAILY_TYPE& record : DailyManager::getInstance()) {
        if (Node* flag = calendar.find("flag", record.day)) flag->setVisible(record.open);
        // Each open record replaces the one before: with days 1 to 3 claimed this ends as 3, and
        // with none it stays 0.
        if (record.open) latest = record.day;
    }
    for (Node* page : calendar.children()) {
        if (page->name() != "daily") continue;
        page->child("day").setVisible(page->tag() != latest);
        page->child("today").setVisible(page->tag() == latest);
    }
    if (Node* flag = calendar.find("flag", latest)) {
        // The flag was made visible above, so it is shrunk to nothing and made transparent before
        // it waits half a second and then grows and fades in together.
        flag->setScale(0);
        flag->setOpacity(0);
        flag->run(sequence(delay(0.5f), spawn(scaleTo(0.3f, 1), fadeTo(0.3f, 255))));
    }
}

bool DailyView::onTouchBegan(const Touch& touch, Event&) {
    // A second finger elsewhere must not let go of a press on the button.
    if (Node& close = ui("daily/close"); getIsClickNode(&close, touch.location)) setClickNode(&close);
    return true;
}

void DailyView::onTouchEnded(const Touch&, Event&) {
    if (pressed("close")) removeFromParent();
}

}  // namespace game
