/*
 * Fills a scrolling page with new apps and then with popular ones, each placed cell starting the
 * next. Once both lists are ready, `getHttp` starts `addXin`, which hands a cell to
 * `PromoView::addIcon`; when the icon is there, `onIconPlaced` calls `addXin` again, or
 * `addGengDuoIcon` once `gengDuoPhase_` is set. `slotCount`, `gengDuoRow_` and `gengDuoCol_` carry
 * the place between these calls, and move on before `addIcon` runs, because it can come back to
 * them at once. Touches go to the close button or the scroll view, and a tap opens the app whose
 * cell it hits.
 */
#include "game/promo/apps/AppView.h"

#include "engine/widgets/ScrollView.h"
#include "game/app/host/SDKManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/promo/apps/AppManager.h"

namespace game {

namespace {

constexpr int kColumns = 6;
constexpr float kRowHeight = 220;
constexpr float kBottomMargin = 20;
/// The page listens after the exit dialog, unless it was opened over one, or over another page.
constexpr int kTouchPriority = -9;
constexpr int kTopTouchPriority = -11;

/// The cells of the new row that wear a badge.
constexpr int kXinNewPatterns[AppManager::kBadgePatterns][4] = {
    {1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11}, {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10},
};

/// The first page of a run brings its apps in one by one.
bool isFirstPage() { return AppManager::getInstance().getisFirst(); }

}  // namespace

AppView::AppView()
    : PromoView({.list = kPopularApps, .otherList = &kNewApps, .pollTag = 1200, .recheckSeconds = 0.01f}) {}

void AppView::onRun() {
    loadBackground("apps/apps_bj_heng.csb");
    auto& scroll = add<ScrollView>(windowSize(), ScrollView::Direction::Vertical);
    scroll.setName("scroll_view");
    Node& content =
        scroll.container().addChild(loadUI("apps/apps_heng.csb", ALIGN_TOP_CENTER, SCALE_FIT, kLowDesignSize));
    scroll.setContentOffset(scroll.minOffset());
    scroll.setBounces(false);
    closeNode_ = addChild(
        ReaderManager::getNodeFromStudio("apps/apps_heng_close.csb", ALIGN_TOP_LEFT, SCALE_FIT, kLowDesignSize));
    closeNode_->setX(closeNode_->position().x + safeAreaShift());
    // The button that takes touches is in `closeNode_`, outside the scroll container, so it stays
    // put while the page scrolls.
    for (Node* node : content.children()) {
        if (node->name() == "close") node->setVisible(false);
    }
    for (Node* cell : slots()) cell->setVisible(false);

    Sprite& spinner = addSpinner(content);
    spinner.setOpacity(kFaintOpacity);
    moveSpinner(spinner, ui("gundong/xin").firstChild());
    const auto begin = [this] { hasLists() ? getHttp() : poll(); };
    if (isFirstPage()) {
        spinner.setVisible(false);
        run(after(0.5f, [spinner = Weak(spinner), begin] {
            // Shown before `begin`, which may place an icon at once and hide the spinner again.
            if (spinner) spinner->setVisible(true);
            begin();
        }));
    } else {
        begin();
    }
    slideIn();
}

void AppView::getHttp() {
    // `layOut` shifts the UI node by an offset, so a second run would shift it again. The flag
    // prevents that while the polls go on for the new list.
    if (layoutPending_ && kPopularApps.isReady()) {
        layoutPending_ = false;
        layOut();
    }
    if (gengDuoPhase_ || !hasLists()) return;
    // A further poll would call `addXin` again and start a second chain of cells beside the first.
    stopPolling();
    addXin();
}

ScrollView& AppView::scrollView() const { return child<ScrollView>("scroll_view"); }

void AppView::layOut() {
    // Rounds up: 13 apps give (13 + 5) / 6 = 3 rows. No apps give 0, and `addGengDuoCeng` then
    // stops at once.
    gengDuoRows_ = (kPopularApps.count() + kColumns - 1) / kColumns;
    const float wallHeight = kRowHeight * ui("gundong/xin").scaleX() * static_cast<float>(gengDuoRows_);
    Node& end = ui("end");
    end.setY(ui("gundong/gengduo").position().y - wallHeight);
    scrollable_ = end.position().y < 0;

    // With `end` at -300, `extra` is 320: the content grows and the UI node rises by that much,
    // which leaves `end` 20 above the content's bottom.
    const float extra = kBottomMargin - toLocal(end.worldPosition()).y;
    scrollView().setContentSize({windowSize().width, windowSize().height + extra});
    getUINode()->setY(getUINode()->position().y + extra);
    scrollView().setContentOffset(scrollView().minOffset());
}

void AppView::addXin() {
    const std::vector<Node*> cells = slots();
    if (slotCount < std::ssize(cells) && slotCount < kNewApps.count()) {
        const int index = slotCount++;
        return PromoView::addIcon(*cells[index], kNewApps, index);
    }
    // Reached when the cells or the new apps run out, whichever comes first. Cells left over stay
    // hidden.
    gengDuoPhase_ = true;
    run(after(isFirstPage() ? 0 : 0.33f, [this] { addGengDuo(); }));
}

void AppView::addGengDuoCeng(int row) {
    gengDuoRow_ = row;
    gengDuoCol_ = 0;
    if (row == gengDuoRows_) return;
    Node& shelf = ui("gundong/gengduo")
                      .addChild(ReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb", ALIGN_NONE, SCALE_NONE));
    const Node& cells = shelf.child("gengduo");
    for (Node* cell : cells.children()) cell->setVisible(false);
    // `addGengDuoIcon` finds the shelf by this tag, so it must be set before that call.
    shelf.setTag(row);
    shelf.setPosition({0, -kRowHeight * cells.scaleY() * static_cast<float>(row)});
    addGengDuoIcon();
}

void AppView::addGengDuoIcon() {
    const std::vector<Node*> cells = ui("gundong/gengduo").childByTag(gengDuoRow_).child("gengduo").children();
    // Row 2, column 1 is app 13. A shelf needs `kColumns` cells: with fewer, apps would be
    // skipped, and with more, repeated.
    const int index = gengDuoRow_ * kColumns + gengDuoCol_;
    if (gengDuoCol_ < std::ssize(cells) && index < kPopularApps.count()) {
        return PromoView::addIcon(*cells[gengDuoCol_++], kPopularApps, index);
    }
    run(after(0.08f, [this] { addGengDuoCeng(gengDuoRow_ + 1); }));
}

void AppView::onIconMissing(Node& cell, const APP_TYPE& app) {
    showName(cell, app);
    // Undoes the showing done by `showName`: the spinner stands in the cell's place until the icon
    // comes.
    cell.setVisible(false);
    moveSpinner(ui(kSpinnerName), cell);
}

void AppView::onIconPlaced(Node& cell, const APP_TYPE& app, Sprite& icon, bool firstTry) {
    showName(cell, app);
    ui(kSpinnerName).setVisible(false);
    if (isFirstPage() || !firstTry) {
        for (Node* node : std::initializer_list<Node*>{&icon, &cell.child("name")}) {
            node->setOpacity(0);
            node->run(fadeTo(0.5f, 255));
        }
    }
    // Must come before `next`, which moves the counters that `isBadged` reads.
    if (isBadged()) cell.add<Sprite>("apps/more_new.png").setPosition(cell.size().at({0.95f, 0.95f}));
    const auto next = [this] { gengDuoPhase_ ? addGengDuoIcon() : addXin(); };
    // Later pages go on within the same call, so a row whose icons are all there is filled in one
    // go.
    isFirstPage() ? run(after(0.01f, next)) : next();
}

bool AppView::isBadged() const {
    const AppManager& apps = AppManager::getInstance();
    // The counters already stand one past the app being placed, hence the - 1: row 3 with three
    // cells taken gives 3 * 6 + 3 - 1 = 20.
    if (gengDuoPhase_) return std::ranges::count(apps.Bottom_New, gengDuoRow_ * kColumns + gengDuoCol_ - 1) > 0;
    return std::ranges::count(kXinNewPatterns[apps.xinNewPattern], slotCount - 1) > 0;
}

void AppView::onEnter() {
    // The search comes before `setName`, or it would find this page itself.
    listenForTouches(parent()->find(kPageName) || parent()->find(kExitName) ? kTopTouchPriority : kTouchPriority);
    setName(kPageName);
    SDKManager::getInstance().hideBanner();
}

void AppView::onExit() {
    AppManager::getInstance().setisFirst(false);
    setName("removed_app_view");
    restoreBanner();
}

bool AppView::onTouchBegan(const Touch& touch, Event& event) {
    if (!touchEnabled) return false;
    if (pressFirstAmong(touch, {&closeNode_->child("close")})) return true;
    scrollView().onTouchBegan(touch, event);
    setClickNode(this);
    return true;
}

void AppView::onTouchMoved(const Touch& touch, Event& event) {
    if (getClickNode() == this && scrollable_) scrollView().onTouchMoved(touch, event);
}

void AppView::onTouchEnded(const Touch& touch, Event& event) {
    if (pressed("close")) return close();
    scrollView().onTouchEnded(touch, event);
    if (touch.isTap()) openAppAt(touch.location);
}

void AppView::openAppAt(Vec2 point) const {
    const auto openAmong = [point](const std::vector<Node*>& cells, const AppList& list) {
        // A cell that was hit but is named after no app in the list does not end the search.
        return std::ranges::any_of(cells,
                                   [&](Node* cell) { return getIsClickNode(cell, point) && openApp(*cell, list); });
    };
    if (openAmong(slots(), kNewApps)) return;
    for (const Node* row : ui("gundong/gengduo").children()) {
        if (openAmong(row->child("gengduo").children(), kPopularApps)) return;
    }
}

void AppView::close() {
    EffectManager::getInstance().playToFlatToInit(*getClickNode(), getClickNode()->scaleX(), getClickNode()->scaleY());
    SoundManager::getInstance().playEffect("apps/click_btn.mp3");
    // `slideOut` runs while the sequence is being built, so touches are refused from now on, not
    // after the 0.3 seconds.
    run(sequence(delay(0.3f), slideOut(-1), removeSelf()));
}

}  // namespace game
