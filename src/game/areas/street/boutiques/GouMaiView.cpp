#include "game/areas/street/boutiques/GouMaiView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/areas/street/boutiques/BuXingJieGouMaiView.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/favourites/ShouCangManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr float kSwatchScale = 0.5f;
/// Near the right edge the popup opens this much further left.
constexpr float kLeftShift = 200;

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
    const WUPIN_TYPE row = WuPinManager::getInstance().getWuPin(category, id);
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
    const Size window = windowSize();
    if (position().x > window.width * 2 / 3) {
        for (Node* part : getUINode()->children()) part->setX(part->position().x - kLeftShift);
    }
    // The frame at its full size stays inside the window, and off the model and the HUD, wherever its item hangs.
    const float scale = ScreenManager::getScreenSmallScale();
    const Rect frame = Transform{scale, 0, 0, scale}.bounds(ui("kuang_6").boundingBox());
    const Rect room{0.52f * window.height, 0.1f * window.height, window.width - 0.52f * window.height,
                    0.74f * window.height};
    setX(std::min(std::max(position().x, room.x - frame.x), room.right() - frame.right()));
    setY(std::min(std::max(position().y, room.y - frame.y), room.top() - frame.top()));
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
