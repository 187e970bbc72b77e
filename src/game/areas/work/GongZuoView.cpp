/*
 * Runs the street of the work district: it shows the hot-dog stand and the hamburger restaurant
 * either as built or as a building site, and turns taps into dialogs or cooking games. A tap is
 * tried on the sites first, then meets the check for a running shift, and then goes to the base
 * class, whose shops open through enterShop. Building takes two steps that the offer dialog
 * drives: acquire stores the ownership at payment, and addJianZao raises the stand once that
 * dialog is gone.
 */
#include "game/areas/work/GongZuoView.h"

#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/work/JobDialogs.h"
#include "game/areas/work/cooking/GongZuoBingJiLingView.h"
#include "game/areas/work/cooking/GongZuoHanBaoView.h"
#include "game/data/LocalManager.h"
#include "game/framework/effects/ParManager.h"

namespace game {

namespace {

/// The tags of the entrances.
enum Business : int { kHotDogStand = 1, kCoffeeShop, kIceCreamShop, kBurgerRestaurant };

constexpr std::string_view kHotDogSite = "shigong_regou";
constexpr std::string_view kBurgerSite = "shigong_hanbao";
constexpr float kBuildingSeconds = 2;
constexpr float kDustScale = 3;
/// The first and the last minute of the day at which ice cream is sold.
constexpr int kOpeningMinute = 9 * 60;
constexpr int kClosingMinute = 22 * 60 + 30;

template <class Dialog>
void showDialog() {
    UiLayer::getInstance().addSUI(make<Dialog>());
}

template <class Offer>
void offerJob(int id) {
    // A job with jieshu set is not offered again; the notice takes the place of its offer.
    if (GongZuoManager::getInstance().getGongZuo(id).jieshu) return showDialog<GongZuoWuView>();
    showDialog<Offer>();
}

void enterIceCreamShop() {
    const int minute = minuteOfDay();
    // Both limits still count as open: 9:00 is minute 540 and 22:30 is minute 1350, so the notice
    // comes at 539 and at 1351.
    if (minute < kOpeningMinute || minute > kClosingMinute) return showDialog<GongZuoMeiKaiYeView>();
    Main2Layer::getInstance().addUINode(make<GongZuoBingJiLingView>(), true);
}

}  // namespace

void GongZuoView::onRun() {
    loadShopStreet("sp_csb/ditu_gongzuo.csb");
    addHanBao();
    addReGou();
}

void GongZuoView::addReGou() { showStand(kHotDogStand, kHotDogSite, GongZuoManager::getInstance().getIsReGouOpen()); }

void GongZuoView::addHanBao() {
    showStand(kBurgerRestaurant, kBurgerSite, GongZuoManager::getInstance().getIsHanBaoOpen());
}

void GongZuoView::showStand(int tag, std::string_view site, bool built) {
    for (Node* child : getUINode()->children()) {
        // The entrances share the name "step", so the tag has to pick the one to switch.
        if (child->name() == "step" && child->tag() == tag) child->setVisible(built);
    }
    ui(site).setVisible(!built);
}

void GongZuoView::onTap(const Touch& touch) {
    Node* site = pressFirstOf(touch, {kHotDogSite, kBurgerSite});
    // acquire changes the opacity, so a site that is paid for but still in its dust fails this
    // test and is not sold twice. Such a tap goes on to the checks below.
    if (site && site->opacity() == kAvailableOpacity) {
        auto& offer = make<GongZuoJianZaoView>();
        addSUINode(offer);
        return offer.addJianZao(*site);
    }
    if (GongZuoManager::getInstance().getGongZuoZhong()) return showDialog<GongZuoZhongView>();
    ShopStreetView::onTap(touch);
}

bool GongZuoView::drawsCurtain(int tag) const { return tag == kIceCreamShop || tag == kBurgerRestaurant; }

void GongZuoView::enterShop(int tag) {
    switch (tag) {
        case kHotDogStand: return offerJob<GongZuoReGouView>(GongZuoManager::kHotDogJob);
        case kCoffeeShop: return offerJob<GongZuoKaFeiView>(GongZuoManager::kCoffeeJob);
        case kIceCreamShop: return enterIceCreamShop();
        case kBurgerRestaurant: return Main2Layer::getInstance().addUINode(make<GongZuoHanBaoView>(), true);
        default: return;
    }
}

void GongZuoView::acquire(Node& site) {
    if (site.name() == kHotDogSite) {
        GongZuoManager::getInstance().setIsReGouOpen(true);
    } else {
        GongZuoManager::getInstance().setIsHanBaoOpen(true);
    }
    // The flag has to be set before this write, or the purchase would be missing from what is
    // stored.
    LocalManager::getInstance().writeLocal_GongZuoJianZhu();
    site.setOpacity(kOwnedOpacity);
}

void GongZuoView::addJianZao(Node& site) {
    ParManager::getInstance().addNodeParticle("sp_jianzhu2/particle_h.plist", site).setScale(kDustScale);
    showDialog<GongZuoXinKaiYeView>();
    // Both calls read the stored flag again, so acquire must have run by now; otherwise the site
    // would simply stay in view.
    site.run(after(kBuildingSeconds, [this, &site] { site.name() == kHotDogSite ? addReGou() : addHanBao(); }));
}

}  // namespace game
