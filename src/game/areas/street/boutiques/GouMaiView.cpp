#include "game/areas/street/boutiques/GouMaiView.h"

#include "engine/widgets/ScrollView.h"
#include "game/app/flow/ScreenManager.h"
#include "game/areas/street/boutiques/BuXingJieGouMaiView.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/favourites/ShouCangManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr float kSwatchScale = 0.5f;
/// Air between the frame and its item, in layout units.
constexpr float kGapToItem = 14;
/// How long the street takes to glide an item aside for its popup.
constexpr float kSlideSeconds = 0.35f;

float areaOf(const Rect& rect) { return rect.width * rect.height; }

/// The item and its price tag, in window pixels.
Rect boxWithTag(const Node& item) {
    const Rect box = item.worldBox();
    const Node* tag = item.find("price");
    if (!tag) return box;
    const Rect more = tag->worldBox();
    const Vec2 low{std::min(box.x, more.x), std::min(box.y, more.y)};
    return {low.x, low.y, std::max(box.right(), more.right()) - low.x, std::max(box.top(), more.top()) - low.y};
}

/// Where a frame of that size opens inside the room: beside the item, else above or below it. The first place that
/// leaves the item whole wins, or else the one that covers the least of it.
Rect placeBeside(const Rect& item, Size frame, const Rect& room, float gap) {
    const auto inRoom = [&](Vec2 corner) {
        return Rect{std::clamp(corner.x, room.x, room.right() - frame.width),
                    std::clamp(corner.y, room.y, room.top() - frame.height), frame.width, frame.height};
    };
    const Vec2 middle = item.centre() - frame.centre();
    const std::array places{inRoom({item.right() + gap, middle.y}), inRoom({item.x - gap - frame.width, middle.y}),
                            inRoom({middle.x, item.top() + gap}), inRoom({middle.x, item.y - gap - frame.height})};
    return *std::ranges::min_element(places, {}, [&](const Rect& place) { return areaOf(place.intersection(item)); });
}

/// How far the street should glide the item sideways for a frame to open beside it: to the room's left or right end,
/// as far as the street reaches, and the shorter way when both do. 0 when gliding helps nothing.
float slideAside(const Rect& item, Size frame, const Rect& room, float gap, const ScrollView& street) {
    const float now = street.contentOffset().x;
    const auto reach = [&](float slide) {
        return std::clamp(now + slide, street.minOffset().x, street.maxOffset().x) - now;
    };
    const auto covered = [&](float slide) {
        const Rect moved{item.x + slide, item.y, item.width, item.height};
        // An item slid under the model would be no better off.
        if (!room.contains(moved.centre())) return areaOf(moved);
        return areaOf(placeBeside(moved, frame, room, gap).intersection(moved));
    };
    float best = 0;
    for (const float slide :
         {reach(room.right() - gap - frame.width - item.right()), reach(room.x + gap + frame.width - item.x)}) {
        const float better = covered(best) - covered(slide);
        if (better > 0 || (better == 0 && std::abs(slide) < std::abs(best))) best = slide;
    }
    return best;
}

/// Shows the group's first places with the pictures of those numbers, and hides the rest.
void showEach(const Node& group, const std::vector<int>& numbers, std::string (*picture)(int)) {
    for (Node* place : group.children()) {
        place->setVisible(place->tag() >= 1 && place->tag() <= std::ssize(numbers));
        if (auto* sprite = place->as<Sprite>(); sprite && place->isVisible())
            sprite->setImage(picture(numbers[place->tag() - 1]));
    }
}

void showState(Sprite& button, std::string_view name, bool done) {
    button.setImage(format("sp_sy_ui/sp_gouwuanniu/{}_{}.png", name, done ? 2 : 1));
    button.setOpacity(done ? kOwnedOpacity : kAvailableOpacity);
}

}  // namespace

void GouMaiView::onRun() {
    loadUI("sp_csb/goumai.csb", ALIGN_NONE, SCALE_FIT);
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepPickItem, &ui("goumai")); }));
}

void GouMaiView::addWuPin(std::string_view category, int id) {
    category_ = category;
    id_ = id;
    if (const auto* shop = parent() ? parent()->as<BuXingJieGouMaiView>() : nullptr) {
        for (Node* item : shop->ui("goumai").children()) {
            if (item->name() == category && item->tag() == id) item_ = *item;
        }
    }
    const WUPIN_TYPE row = WuPinManager::getInstance().getWuPin(category_, id_);
    ui("goumai").setVisible(!row.shouWan);
    showEach(ui("shuxing"), row.shuXing, stylePicture);
    showEach(ui("yanse"), row.yanSe, swatchPicture);
    if (row.yanSe.empty()) {
        // Without swatches, the styles have both rows to themselves.
        ui("shuxing").setY(mix(ui("shuxing").position().y, ui("yanse").position().y, 0.45f));
        ui("shuxing").setScale(1.4f);
    }
    keepInSight();
    chooseColour(1);
}

void GouMaiView::keepInSight() {
    // The frame at its full size stays inside the window, and off the model and the HUD.
    const Size window = windowSize();
    const Rect room{0.52f * window.height, 0.1f * window.height, window.width - 0.52f * window.height,
                    0.74f * window.height};
    const float scale = ScreenManager::getScreenSmallScale();
    const Rect frame = Transform{scale, 0, 0, scale}.bounds(ui("kuang_6").boundingBox());
    const float gap = kGapToItem * scale;
    if (!item_) return;
    Rect item = boxWithTag(*item_);
    Vec2 origin = position();

    // In a narrow window an item in the middle leaves neither side free, so the street glides it aside.
    const auto* shop = parent() ? parent()->as<BuXingJieGouMaiView>() : nullptr;
    if (ScrollView* street = shop ? shop->scrollView() : nullptr;
        street && areaOf(placeBeside(item, frame.size(), room, gap).intersection(item)) > 0) {
        if (const float slide = slideAside(item, frame.size(), room, gap, *street); slide != 0) {
            street->scrollTo(street->contentOffset() + Vec2{slide, 0}, kSlideSeconds);
            item.x += slide;
            origin.x += slide;
        }
    }
    const Rect place = placeBeside(item, frame.size(), room, gap);

    // The popup still grows out of its item, and goes along with it: the parts move, and the origin stays on the item.
    const Vec2 shift = (place.origin() - origin - frame.origin()) / scale;
    for (Node* part : getUINode()->children()) part->setPosition(part->position() + shift);
    setUpdates(true);
}

void GouMaiView::update(float) {
    if (item_ && parent()) setPosition(parent()->toLocal(item_->worldPosition()));
}

void GouMaiView::chooseColour(int position) {
    const std::vector<int> colours = WuPinManager::getInstance().getWuPin(category_, id_).yanSe;
    colourPosition_ = position;
    colour_ = position <= std::ssize(colours) ? colours[position - 1] : 0;
    addInfo(true);
}

void GouMaiView::addInfo(bool tryOn) {
    showState(ui<Sprite>("goumai"), "gouwuche", GouMaiManager::getInstance().getGouMai(category_, id_, colour_).open);
    showState(ui<Sprite>("shoucang"), "shoucang",
              ShouCangManager::getInstance().getShouCang(category_, id_, colour_).shouCang);
    if (auto* shop = parent() ? parent()->as<BuXingJieGouMaiView>() : nullptr; shop && tryOn) {
        shop->addZhuangBan(category_, id_, colourPosition_);
    }
}

bool GouMaiView::onTouchBegan(const Touch& touch, Event&) {
    if (XinShouManager& guide = XinShouManager::getInstance(); guide.isRunning()) {
        setClickNode(guide.admit(touch, {{kStepBuyItem, &ui("goumai")}, {kStepAddFavourite, &ui("shoucang")}}));
        return getClickNode() != nullptr;
    }
    std::vector<Node*> parts = ui("yanse").children();
    parts.insert(parts.begin(), {&ui("goumai"), &ui("shoucang")});
    parts.push_back(&ui("kuang_6"));
    std::erase_if(parts, [](Node* part) { return part->opacity() != kAvailableOpacity; });
    if (!pressFirstAmong(touch, parts)) close();
    return getClickNode() != nullptr;
}

void GouMaiView::onTouchEnded(const Touch&, Event&) {
    Node* button = getClickNode();
    if (!button || pressed("kuang_6")) return;
    if (button->parent() == &ui("yanse")) {
        EffectManager::getInstance().playToFlatToInit(*button, kSwatchScale, kSwatchScale);
        SoundManager::getInstance().playClickToolDouDou();
        return chooseColour(button->tag());
    }
    EffectManager::getInstance().playToFlatToInit(*button);
    if (pressed("goumai")) {
        buy();
    } else {
        ShouCangManager::getInstance().addShouCang(category_, id_, colour_);
        XinShouManager::getInstance().advanceFrom(kStepAddFavourite);
    }
    addInfo(false);
}

void GouMaiView::buy() {
    GouMaiManager::getInstance().addGouMai(category_, id_, colour_, &ui("goumai"));
    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isAt(kStepBuyItem)) return;
    // The dress is hers now, so a restart goes on from the way home.
    guide.setXinShouIndex(kStepGoHome);
    guide.setXinShouIndex(kStepAddFavourite);
    guide.addStep(&ui("shoucang"));
}

void GouMaiView::close() {
    clearEvent(true);
    getUINode()->stopAllActions();
    getUINode()->run(sequence(easeBackIn(scaleTo(0.5f, 0)), call([this] { removeFromParent(); })));
}

}  // namespace game
