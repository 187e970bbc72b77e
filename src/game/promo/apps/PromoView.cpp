/*
 * Waits for the app lists, fills a view's slots one by one, and holds the slides, spinner and
 * banner checks that the views share. `fill` puts the list's indices in `appPool_`, and `addIcon`
 * draws one for the next slot and retries on a timer until its icon is there. The chain goes on
 * only if the view's `onIconPlaced` calls `addIcon` again.
 */
#include "game/promo/apps/PromoView.h"

#include "game/app/host/SDKManager.h"
#include "game/app/layers/UiLayer.h"
#include "game/promo/apps/AppManager.h"

#include <numeric>

namespace game {

namespace {
constexpr float kPollSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
}  // namespace

bool PromoView::hasLists() const { return plan_.list.isReady() && (!plan_.otherList || plan_.otherList->isReady()); }

void PromoView::fillWhenReady() { hasLists() ? fill() : poll(); }

void PromoView::poll() {
    run(forever(after(kPollSeconds, [this] { getHttp(); })), plan_.pollTag);
}

void PromoView::stopPolling() { stopAction(plan_.pollTag); }

void PromoView::getHttp() {
    if (!hasLists()) return;
    // Otherwise the next poll would refill the pool and draw apps that are already shown.
    stopPolling();
    fill();
}

void PromoView::fill() {
    appPool_.resize(plan_.list.apps().size());
    std::iota(appPool_.begin(), appPool_.end(), 0);
    addIcon();
}

int PromoView::getSuiJiShu() {
    if (appPool_.empty()) return -1;
    const auto drawn = appPool_.begin() + chance().below(static_cast<int>(appPool_.size()));
    const int index = *drawn;
    // Removing the index keeps an app from being drawn twice: from 0, 1, 2, drawing 1 leaves 0 and
    // 2.
    appPool_.erase(drawn);
    return index;
}

void PromoView::addIcon() {
    const std::vector<Node*> all = slots();
    // The check for an empty pool keeps the -1 of `getSuiJiShu` from being used as an index.
    if (slotCount >= std::ssize(all) || appPool_.empty()) return;
    addIcon(*all[slotCount++], plan_.list, getSuiJiShu());
}

void PromoView::addIcon(Node& slot, const AppList& list, int index, bool firstTry) {
    const APP_TYPE& app = list.apps()[index];
    if (!app.image) {
        onIconMissing(slot, app);
        AppManager::getInstance().requestIcon(list, index);
        // The retry keeps the index and looks the app up anew. It holds `list` by reference, so
        // the list must outlive the view.
        return run(after(plan_.recheckSeconds, [this, slot = Weak(slot), &list, index] {
            if (slot) addIcon(*slot, list, index, false);
        }));
    }
    auto& icon = slot.addChild(make<Sprite>(app.image), -1);
    fitIcon(icon, slot);
    // A bare icon still counts as placed, so a failed download does not hold up the slots after
    // it.
    if (!hasPicture(app.image)) awaitPicture(icon, list, index);
    onIconPlaced(slot, app, icon, firstTry);
}

void PromoView::awaitPicture(Sprite& icon, const AppList& list, int index) {
    constexpr int kAwaitTag = 1;
    icon.run(forever(after(kPollSeconds,
                           [this, icon = Weak(icon), &list, index] {
                               const TextureRef& image = list.apps()[index].image;
                               if (!icon || !hasPicture(image)) return;
                               icon->setTexture(image);
                               fitIcon(*icon, *icon->parent());
                               icon->stopAction(kAwaitTag);
                           })),
             kAwaitTag);
}

void PromoView::fitIcon(Sprite& icon, const Node& slot) const {
    icon.setPosition(slot.size().centre());
    const Size picture = icon.size();
    // Without a size, a margin of 0 would mean dividing by zero. Otherwise a slot 100 wide, a
    // picture 190 wide and a margin of 10 give a scale of 0.5.
    if (!hasPicture(icon.texture())) return;
    icon.setScale(slot.size().width / (picture.width + plan_.iconMargin),
                  slot.size().height / (picture.height + plan_.iconMargin));
}

void PromoView::showSlot(Node& slot) {
    slot.setVisible(true);
    slot.setTint(kWhite);
}

void PromoView::showName(Node& slot, const APP_TYPE& app) {
    showSlot(slot);
    slot.setName(app.app_name);
    slot.child<Label>("name").setText(app.app_name);
}

bool PromoView::openApp(const Node& slot, const AppList& list) {
    // Of two apps with the same name, the first in the list is opened.
    const auto app = std::ranges::find(list.apps(), slot.name(), &APP_TYPE::app_name);
    if (app == list.apps().end()) return false;
    SDKManager::getInstance().onApp(app->app_link);
    return true;
}

Sprite& PromoView::addSpinner(Node& parent) {
    auto& spinner = parent.add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinnerName);
    spinner.setScale(0.5f);
    spinner.run(forever(rotateBy(8, 360)));
    return spinner;
}

void PromoView::moveSpinner(Node& spinner, const Node& slot) {
    spinner.setVisible(true);
    // Goes through world coordinates because the slot and the spinner can have different parents.
    spinner.setPosition(spinner.toParent(slot.worldPosition()));
}

void PromoView::slideIn() {
    setX(-windowSize().width);
    run(easeBackOut(moveTo(kSlideSeconds, {})));
}

Action PromoView::slideOut(float side) {
    touchEnabled = false;
    return easeBackIn(moveTo(kSlideSeconds, {side * windowSize().width, 0}));
}

void PromoView::restoreBanner() const {
    // The views can sit in the running scene or on the dialog layer, so both are searched.
    if (holdsView(runningScene(), {kPageName, kExitName, kPanelName})) return;
    if (!holdsView(UiLayer::getInstance(), {kPanelName})) SDKManager::getInstance().showBanner();
}

bool PromoView::holdsView(const Node& holder, std::initializer_list<std::string_view> names) const {
    // Looks at direct children only, and leaves out this view, which may still be among them while
    // it exits.
    return std::ranges::any_of(
        holder.children(), [&](const Node* view) { return view != this && std::ranges::count(names, view->name()); });
}

}  // namespace game
