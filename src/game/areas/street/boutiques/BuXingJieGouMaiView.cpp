/*
 * Runs a boutique's room from the rack to the model. build keeps the plan's fittings, loads the
 * room, adds the model and fills in the price tags; it must come first, since taps and try-ons
 * search those fittings and girl() needs the model. A tap finds a rack item and opens a GouMaiView
 * on it, and that popup calls back addZhuangBan, which looks up the Fitting and dresses the model.
 * The name and tag of a rack node are the category and number used throughout, in the catalogue as
 * in the file names.
 */
#include "game/areas/street/boutiques/BuXingJieGouMaiView.h"

#include "game/areas/quests/DiaoLuoManager.h"
#include "game/areas/street/Shops.h"
#include "game/areas/street/boutiques/GouMaiView.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/pixels/HitManager.h"

namespace game {

namespace {

// Passes over a missing node, since the layouts differ: a model need not have a top and a bottom,
// nor a rack item every sign.
void setShown(const Node& parent, std::string_view name, bool shown) {
    if (Node* node = parent.find(name)) node->setVisible(shown);
}

/// Takes off what a new piece replaces. A half that a dress has left bare gets its everyday clothes back.
void makeRoom(const Node& girl, Fitting::Covers covers) {
    using enum Fitting::Covers;
    if (covers == Nothing) return;
    // Even a single half takes the dress off. When the new piece is itself a dress, putOn shows
    // this node again afterwards.
    setShown(girl, "lianyiqun", false);
    for (const auto& [half, name] : {std::pair{Top, "shangyi"}, {Bottom, "xiayi"}}) {
        // Say she tries a top on over a dress. The top half is replaced, so "shangyi" and
        // "shangyi_moren" are both hidden until putOn shows the new top. The bottom half is not,
        // so "xiayi_moren" appears unless a tried "xiayi" is still visible.
        const bool replaced = covers == half || covers == Both;
        if (replaced) setShown(girl, name, false);
        const Node* tried = girl.find(name);
        setShown(girl, format("{}_moren", name), !replaced && !(tried && tried->isVisible()));
    }
}

Node& putOn(const Node& girl, std::string_view name, const std::string& file) {
    // An empty file means that the layout already draws the piece, so it is merely shown.
    if (!file.empty()) girl.child<Sprite>(name).setImage(file);
    Node& piece = girl.child(name);
    piece.setVisible(true);
    return piece;
}

}  // namespace

// An empty pattern gives an empty path, which putOn takes as no change of picture. Otherwise
// "sp7/sp_xie{N}" with item 4 becomes "sp_zhuangban/sp7/sp_xie4.png". Only the first "{N}" and the
// first "{C}" are filled in.
std::string fittingFile(std::string_view pattern, int item, int colour) {
    if (pattern.empty()) return {};
    std::string file = format("sp_zhuangban/{}.png", pattern);
    for (const auto& [blank, number] : {std::pair<std::string_view, int>{"{N}", item}, {"{C}", colour}}) {
        if (const std::size_t at = file.find(blank); at != std::string::npos)
            file.replace(at, blank.size(), std::to_string(number));
    }
    return file;
}

void BuXingJieGouMaiView::build(const BoutiquePlan& plan, BaseView& model) {
    plate_ = plan.plate;
    // Only a span is kept, so the plan's array must outlive the view.
    fittings_ = plan.fittings;
    addGrayLayer();
    Node& room = loadStreet(format("sp_csb/buxingjie_{}.csb", plan.word));
    // The model becomes a child of the view and not of the room, which is why scrolling leaves her
    // in place.
    addChild(model);
    addJiaGe();
    DiaoLuoManager::getInstance().addDiaoLuo(room, plan.plate);
}

void BuXingJieGouMaiView::addJiaGe() {
    for (Node* item : ui("goumai").children()) {
        // A rack node's name and tag together are its key in the catalogue, so renaming one in the
        // layout cuts it off from its row.
        const WUPIN_TYPE row = WuPinManager::getInstance().getWuPin(item->name(), item->tag());
        item->child("price").firstChild<NumberLabel>().setNumber(row.price());
        setShown(*item, "banjia", row.banJia);
        setShown(*item, "shangxin", row.shangXin);
        setShown(*item, "shouwan", row.shouWan);
        if (item->find("shouwan")) translate(*item, {{"shouwan", "sp_sy_ui_yingwen/sp_biaojia/Sold-out.png"}});
    }
}

void BuXingJieGouMaiView::addGouMai(Node& item) {
    auto& popup = make<GouMaiView>();
    popup_ = popup;
    addSUINode(popup);
    // The order counts: addWuPin reads the popup's position to choose the side it opens on, and
    // finds the shop through its parent.
    popup.setPosition(toLocal(item.worldPosition()));
    popup.addWuPin(item.name(), item.tag());
}

bool BuXingJieGouMaiView::onTouchBegan(const Touch& touch, Event& event) {
    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isRunning()) return BgListView::onTouchBegan(touch, event);
    // The tutorial leads to the romantic boutique's first dress alone.
    if (popup_ || plate_ != Boutique::Romantic) return false;
    if (Node* item = guide.admit(touch, {{kStepPickItem, &ui("goumai").firstChild()}})) addGouMai(*item);
    // Returning false for each touch during the tutorial also keeps the room from scrolling.
    return false;
}

void BuXingJieGouMaiView::onTap(const Touch& touch) {
    const std::vector<Node*> rack = ui("goumai").children();
    // Searched from the last child back, so where two items overlap the later one gets the tap.
    const auto hit = std::find_if(rack.rbegin(), rack.rend(), [&](Node* item) { return isHit(*item, touch.location); });
    if (hit != rack.rend()) addGouMai(**hit);
}

bool BuXingJieGouMaiView::isHit(const Node& item, Vec2 point) const {
    const Fitting* fitting = fittingOf(item.name());
    if (!fitting) return false;
    if (fitting->tapMask.empty()) return getIsClickNode(&item, point);
    // The colour is left at its default of 1, so a mask does not follow the colour on the rack.
    return HitManager::getInstance().getIsClickNodeImage(&item, point, fittingFile(fitting->tapMask, item.tag()));
}

const Fitting* BuXingJieGouMaiView::fittingOf(std::string_view category) const {
    const auto found = std::ranges::find(fittings_, category, &Fitting::category);
    return found == fittings_.end() ? nullptr : &*found;
}

void BuXingJieGouMaiView::addZhuangBan(std::string_view category, int item, int colour) {
    remarkOnTryingOn();
    // A category that the plan lacks changes nothing on the model, though the remark above has had
    // its turn.
    if (const Fitting* fitting = fittingOf(category)) dress(*fitting, item, colour);
}

void BuXingJieGouMaiView::tryOn(const Fitting& fitting, int item, int colour) {
    const std::string file = fittingFile(fitting.picture, item, colour);
    // Must come before putOn: for a dress or a half it hides the very node that putOn then shows.
    makeRoom(girl(), fitting.covers);
    playBurst(putOn(girl(), fitting.node, file), fitting.burst);
    if (fitting.hasBack) putOn(girl(), format("{}_hou", fitting.node), fittingFile(fitting.backPicture, item));

    // The rack shows a garment in the colour that she is trying: every copy of it, and where the picture is chosen by
    // the colour alone, every item of its kind.
    if (fitting.picture.find("{C}") == std::string_view::npos) return;
    // For "sp_lianyi{N}_{C}" only rack nodes tagged with this item change; for "sp_shangyi{C}" all
    // nodes of the category do.
    const bool everyItem = fitting.picture.find("{N}") == std::string_view::npos;
    for (Node* onRack : ui("goumai").children()) {
        auto* picture = onRack->as<Sprite>();
        if (picture && onRack->name() == fitting.category && (everyItem || onRack->tag() == item))
            picture->setImage(file);
    }
}

}  // namespace game
