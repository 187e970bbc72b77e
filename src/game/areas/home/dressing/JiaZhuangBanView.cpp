/*
 * Keeps a filtered copy of the player's belongings and shows it as a row of two-slot cells, beside
 * the lists of types and styles. addGouMai fills the copy and addList rebuilds the cells, which
 * read their items back through itemAt. A tapped cell returns an index to addZhuangBan, which
 * changes the home screen, and addListDuiGou then renews the ticks. Touches arrive at the panel,
 * which shares them out among the three lists by hand.
 */
#include "game/areas/home/dressing/JiaZhuangBanView.h"

#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/home/JiaView.h"
#include "game/areas/home/dressing/Belongings.h"
#include "game/areas/home/dressing/FilterViews.h"
#include "game/areas/home/dressing/HudSlide.h"
#include "game/areas/home/dressing/JiaZhuangBanIconView.h"
#include "game/areas/home/dressing/Wearing.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/tasks/TaskStyles.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {
constexpr int kDresses = 1;
/// The panel is drawn in a frame 1 / 0.85 of the usual 1024 x 768, so that its list shows the pairs at 0.85 of their
/// size.
constexpr Size kPanelFrame{1204.71f, 903.53f};
}  // namespace

void JiaZhuangBanView::onRun() {
    loadDialog("sp_csb/jia_zhuangban.csb", kPanelFrame);
    // types() and styles() find the two lists by these names.
    add<JiaZhuangBanLeiXingView>().setName("leixing");
    add<JiaZhuangBanShuXingView>().setName("shuxing");
    addGouMai(kDresses, 0);
    onRenWu();
}

void JiaZhuangBanView::addGouMai(int type, int style) {
    gouMaiList_.clear();
    // Two zeros leave the list empty, and addList then shows the "empty" view.
    if (type != 0) gouMaiList_ = ownedOfType(type);
    if (style != 0) std::ranges::copy(ownedInStyle(style), std::back_inserter(gouMaiList_));
    addList();
}

void JiaZhuangBanView::addList() {
    Cells pairs;
    // The loop ends at the first cell whose first slot would have no item. Five items give cells
    // starting at 0, 2 and 4, and index 6 stops it: three cells, the last one half full.
    for (int number = 1; itemAt((number - 1) * JiaZhuangBanIconView::kSlots); ++number) {
        auto& cell = make<JiaZhuangBanIconView>();
        // addIcon looks its items up through the number and the list view, so both are set before
        // it.
        cell.setIconNum(number);
        cell.setListView(this);
        cell.addIcon();
        pairs.emplace_back(cell);
    }
    ui("empty").setVisible(pairs.empty());
    addIconView(std::move(pairs), LIST_HORIZONTAL);

    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isRunning()) playEndSlideStart();
    if (tutorial.isAt(kStepTapPet) && !cells().empty()) {
        run(after(0.5f, [this, &tutorial] {
            tutorial.advanceFrom(kStepTapPet, &cells().front()->ui("zhuangban").firstChild());
        }));
    }
    // Ticks come last, since they are set through cells(), which addIconView has to fill first.
    addListDuiGou();
}

void JiaZhuangBanView::addListDuiGou() {
    for (const Ref<ListIconView>& cell : cells()) cell->as<JiaZhuangBanIconView>()->showTicks();
}

void JiaZhuangBanView::addZhuangBan(int index) {
    Node* screen = MainLayer::getInstance().getUINode();
    JiaView* home = screen ? screen->as<JiaView>() : nullptr;
    // With no home on the main layer, or an index outside the list, the tap changes nothing.
    if (home && itemAt(index)) wearOrTakeOff(*itemAt(index), *home);
}

void JiaZhuangBanView::onRenWu() {
    ui("renwu").setVisible(RenWuManager::getInstance().getRenWuId() != 0);
    showTaskStyles(ui("renwu/shuxing"));
}

const GOUMAI_TYPE* JiaZhuangBanView::itemAt(int index) const {
    // The pointer leads into gouMaiList_, so it holds only until addGouMai refills the list.
    return index >= 0 && index < std::ssize(gouMaiList_) ? &gouMaiList_[index] : nullptr;
}

bool JiaZhuangBanView::onTouchBegan(const Touch& touch, Event& event) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    setClickNode(tutorial.admitOnlyAt(kStepCloseWardrobe, touch, ui("close")));
    // At this step the item list gets the touch although the tutorial is running; the next line
    // then keeps it from the type and style lists.
    if (tutorial.isAt(kStepWearItem)) ListView::onTouchBegan(touch, event);
    if (tutorial.isRunning() || getClickNode()) return true;
    // The first list to accept the touch keeps it: items, then types, then styles.
    if (!ListView::onTouchBegan(touch, event) && !types().onTouchBegan(touch, event)) {
        styles().onTouchBegan(touch, event);
    }
    return true;
}

void JiaZhuangBanView::onTouchMoved(const Touch& touch, Event& event) {
    // No list scrolls during the tutorial.
    if (XinShouManager::getInstance().isRunning()) return;
    ListView::onTouchMoved(touch, event);
    types().onTouchMoved(touch, event);
    styles().onTouchMoved(touch, event);
}

void JiaZhuangBanView::onTouchEnded(const Touch& touch, Event& event) {
    // A list that was not offered the touch ignores its end.
    ListView::onTouchEnded(touch, event);
    types().onTouchEnded(touch, event);
    styles().onTouchEnded(touch, event);
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    close();
}

void JiaZhuangBanView::close() {
    // Once the panel is deaf, touches would reach its two lists directly.
    types().clearEvent(true);
    styles().clearEvent(true);
    // The tutorial moves on only when the task button is back in place. The panel has been handed
    // to removeSUI by then, so the callback captures nothing of it.
    slideHudBack([] { XinShouManager::getInstance().advanceFrom(kStepCloseWardrobe); });
    UiLayer::getInstance().removeSUI(*this);
}

}  // namespace game
