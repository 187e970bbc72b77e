/*
 * Gives views their shared tools: hit tests, the click node, layouts, translated pictures and
 * popups. A touch goes through pressFirstOf or pressFirstAmong, which store the hit as the click
 * node for pressed and answerPress to read later. Popups share a table of touch priorities and a
 * count in DataManager, so addSUIEvent and removeSUIEvent have to be called in pairs.
 */
#include "game/framework/views/BaseView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/data/DataManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

constexpr std::string_view kDimmerName = "grayLayer";
constexpr float kPopSeconds = 0.5f;
// Lower numbers are asked first, so popups count down from here.
constexpr int kFirstPopupPriority = -2;

/// The touch priority of each open popup.
struct PopupPriorities : std::map<const BaseView*, int> {};

bool canBeSeen(const Node* node) { return node && node->opacity() != 0 && node->isShown(); }

}  // namespace

// Takes the lower of two numbers: one from the count, and one below the lowest priority in use.
// Say A has -2 and B has -3, and A closes: the count is 1 and suggests -3 again, but B still holds
// it, so the next popup gets -4.
void BaseView::addSUIEvent() {
    DataManager& data = DataManager::getInstance();
    auto& open = Engine::current().single<PopupPriorities>();
    int priority = kFirstPopupPriority - data.getSUIView_index();
    // The count alone is not enough once an older popup has closed beneath a newer one.
    for (const auto& [popup, taken] : open) priority = std::min(priority, taken - 1);
    listenForTouches(open[this] = priority);
    data.setSUIView_index(data.getSUIView_index() + 1);
}

void BaseView::removeSUIEvent() {
    DataManager& data = DataManager::getInstance();
    stopListeningForTouches();
    Engine::current().single<PopupPriorities>().erase(this);
    // Held at zero, because a negative count would raise the next priority above
    // kFirstPopupPriority.
    data.setSUIView_index(std::max(0, data.getSUIView_index() - 1));
}

bool BaseView::getIsClickNode(const Node* node, Vec2 point) {
    // The bounding box is in the parent's space, so the point is converted to that space and not
    // to the node's own. A null node fails in canBeSeen before it is used.
    return canBeSeen(node) && node->boundingBox().contains(node->toParent(point));
}

bool BaseView::getIsClickNodeRect(const Node* node, Vec2 point, float side) {
    const Size square = Size{side, side} * ScreenManager::getScreenSmallScale();
    return canBeSeen(node) && node->boundingBox().intersects(Rect::around(node->toParent(point), square));
}

bool BaseView::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
    // The diameter is in the parent's units and is not scaled to the window, unlike the side in
    // getIsClickNodeRect.
    return canBeSeen(node) && (node->toParent(point) - node->position()).length() < diameter / 2;
}

Node* BaseView::getYingZi(const Node* node) {
    return node && node->parent() ? node->parent()->find("yingzi", node->tag()) : nullptr;
}

void BaseView::addGrayLayer() {
    auto& dimmer = add<Sprite>("common/hui.png");
    dimmer.setName(kDimmerName);
    // Three windows tall, so that it still covers everything while its dialog slides.
    dimmer.stretchTo(windowSize() * 3);
    dimmer.setPosition(windowSize().centre());
    dimmer.setOpacity(0);
    dimmer.run(fadeTo(kPopSeconds, 255));
}

void BaseView::removeGrayLayer() { removeChild(kDimmerName); }

void BaseView::addSUINode(BaseView& popup) {
    SoundManager::getInstance().playEffect("caidanchu.mp3");
    Node* layout = addChild(popup).getUINode();
    if (!layout) return;
    // The present scale is read as the target before the next line sets it to zero; in the other
    // order the layout would grow to nothing.
    layout->run(easeBackOut(scaleTo(kPopSeconds, layout->scaleX())));
    layout->setScale(0);
}

void BaseView::removeSUINode(BaseView& popup, std::function<void()> done) {
    SoundManager::getInstance().playEffect("caidantui.mp3");
    // Deaf from the start, so that a second tap during the shrinking cannot close the popup again.
    popup.clearEvent(true);
    Node* const own = popup.getUINode();
    // A popup without a main layout is shrunk itself.
    Node& layout = own ? *own : popup;
    layout.run(sequence(easeBackIn(scaleTo(kPopSeconds, 0)), call([&popup, done = std::move(done)] {
                            // Runs before the removal, so the callback still finds the popup in
                            // its parent.
                            if (done) done();
                            popup.removeFromParent();
                        })));
    if (Node* dimmer = popup.find(kDimmerName)) dimmer->run(fadeTo(kPopSeconds, 0));
}

Layout& BaseView::loadUI(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    Layout& layout = addChild(ReaderManager::getNodeFromStudio(file, align, scale, design));
    // Later calls to ui search this layout, so loading a second one redirects them while the first
    // stays a child.
    setUINode(&layout);
    return layout;
}

Layout& BaseView::loadBackground(std::string_view file) {
    Layout& layout = addChild(ReaderManager::getNodeFromStudio(file, ALIGN_CENTER, SCALE_NONE));
    // Scaled in a second step because the design size is the layout's own, known once it is
    // loaded.
    ReaderManager::applyScale(layout, SCALE_COVER, layout.size());
    setUIBgNode(&layout);
    return layout;
}

void BaseView::translate(Node& layout, std::initializer_list<Wording> wordings) {
    for (const auto& [path, twin] : wordings) translate(layout.child<Sprite>(path), twin);
}

void BaseView::translate(Sprite& picture, std::string_view twin) {
    if (LanguageManager::getInstance().isChinese()) return;
    picture.setImage(twin);
    for (Node* child : picture.children()) {
        if (child->name() == "words") child->setVisible(true);
    }
}

Node* BaseView::pressFirstOf(const Touch& touch, std::initializer_list<std::string_view> paths) {
    std::vector<Node*> buttons;
    for (const std::string_view path : paths) buttons.push_back(&ui(path));
    return pressFirstAmong(touch, buttons);
}

bool BaseView::answerPress() {
    if (!getClickNode()) return false;
    SoundManager::getInstance().playClickToolDouDou();
    EffectManager::getInstance().playToFlatToInit(*getClickNode());
    return true;
}

Node* BaseView::pressFirstAmong(const Touch& touch, const std::vector<Node*>& nodes) {
    const auto hit = std::ranges::find_if(nodes, [&](Node* node) { return getIsClickNode(node, touch.location); });
    // A miss clears the click node, so no earlier press lingers. On overlapping nodes the first in
    // the list wins, which makes the caller's order matter.
    setClickNode(hit == nodes.end() ? nullptr : *hit);
    return getClickNode();
}

}  // namespace game
