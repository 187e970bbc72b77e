#include "game/framework/views/DropView.h"

#include "engine/scene/RenderTexture.h"
#include "engine/widgets/MotionStreak.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/EffectLayer.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kFlyBackSeconds = 0.3f;
/// The finger holds the copy near its lower right corner, so that it does not hide it.
constexpr Vec2 kGrip{0.8f, 0.2f};
constexpr int kWatchTag = 0xd409;

/// A copy of the source with its children and their children.
Sprite& copyOf(Node& source) {
    auto& copy = make<Sprite>();
    if (const auto* picture = source.as<Sprite>()) copy.copyPicture(*picture);
    copy.setSize(source.size());
    copy.setScale(source.scaleX());
    for (Node* child : source.children()) {
        Node& childCopy = copy.addChild(DropView::addReaderDropView(*child));
        childCopy.setVisible(child->isVisible());
        if (child->as<RenderTexture>()) continue;
        for (Node* grandchild : child->children()) childCopy.addChild(DropView::addReaderDropView(*grandchild));
    }
    return copy;
}

void showWithShadow(Node* source, bool visible) {
    if (source) source->setVisible(visible);
    if (Node* shadow = BaseView::getYingZi(source)) shadow->setVisible(visible);
}

/// Lets the guide hands and the settings bar make room for a drag, or come back.
void makeRoom(bool dragging) {
    HeadManager::getInstance().setMoveHeadVisible(!dragging);
    dragging ? ButtonLayer::getInstance().onDropStartAction() : ButtonLayer::getInstance().onDropEndAction();
}

/// A view that has left the scene hears no finger lift, and a copy left behind would swallow every touch. The layer
/// keeps watch, and not the copy, because a change of scene takes the copy away before the view.
void clearAwayOnceGone(const Weak<Node>& view, const Weak<Node>& copy, const Weak<Node>& streak) {
    EffectLayer& top = EffectLayer::getInstance();
    top.stopAction(kWatchTag);
    top.run(forever(call([=](Node& layer) {
                if (view && view->isRunning()) return;
                if (copy) copy->removeFromParent();
                if (streak) streak->removeFromParent();
                makeRoom(false);
                layer.stopAction(kWatchTag);
            })),
            kWatchTag);
}

}  // namespace

Node& DropView::addReaderDropView(Node& node) {
    auto* sheet = node.as<RenderTexture>();
    const Sprite* picture = sheet ? &sheet->sprite() : node.as<Sprite>();
    if (!picture) {
        Node& blank = make<Node>();
        blank.setAnchor(node.anchor());
        blank.setSize(node.size());
        return blank;
    }
    auto& copy = make<Sprite>();
    copy.copyPicture(*picture);
    copy.setSize(picture->size());
    copy.setAnchor(picture->anchor());
    copy.setName(node.name());
    copy.setVisible(node.isVisible());
    copy.setOpacity(node.opacity());
    copy.setScale(node.scaleX(), node.scaleY());
    copy.setPosition(node.position());
    return copy;
}

void DropView::onDropBegin(const Touch& touch, std::string_view file, const DragLook& look) {
    if (file.empty() && !getDropNode()) return;
    removeCopy();
    makeRoom(true);
    SoundManager::getInstance().playEffect("drop_music.mp3");

    EffectLayer& top = EffectLayer::getInstance();
    const float fit = ScreenManager::getScreenSmallScale();
    Sprite& copy = top.addChild(file.empty() ? copyOf(*getDropNode()) : make<Sprite>(file), EffectLayer::kDragZ);
    const float scale = fit * copy.scaleX();
    setDropingView(&copy);
    copy.setName(EffectLayer::kDragName);
    copy.setAnchor(kGrip);
    copy.setScale(scale * 0.8f);
    copy.setRotation(look.rotation + 30);
    copy.run(spawn(easeBackOut(scaleTo(kPopSeconds, scale * look.scale)), rotateTo(kPopSeconds, look.rotation)));

    if (!look.showSource) showWithShadow(getDropNode(), false);
    if (getDropNode()) getDropNode()->setVisible(look.showSource);
    if (look.withStreak) streak_ = top.add<MotionStreak>(1.0f, 1.0f, 10 * fit, kWhite, "streak.png");
    clearAwayOnceGone(*this, copy, streak_);
    onDropMove(touch);
}

void DropView::onDropMove(const Touch& touch) {
    Sprite* copy = getDropingView();
    if (!copy) return;
    copy->setPosition(copy->toParent(touch.location));
    if (streak_) streak_->setPosition(copy->position());
}

void DropView::onDropEnd(const Touch&) {
    makeRoom(false);
    removeStreak();
    Sprite* copy = getDropingView();
    if (!copy || !copy->isRunning()) return finishDrag();

    // A source that has been used up is not flown back to.
    const Node* source = getDropNode();
    const Vec2 target =
        source && source->opacity() != 0 ? source->worldPosition() : copy->position() - windowSize().at({1, 0});
    copy->run(sequence(spawn(moveTo(kFlyBackSeconds, target), fadeTo(kFlyBackSeconds, 100)), call([view = Weak(*this)] {
                           if (view) view->finishDrag();
                       })));
}

void DropView::finishDrag() {
    EffectLayer::getInstance().stopAction(kWatchTag);
    removeCopy();
    showWithShadow(getDropNode(), true);
    setDropNode(nullptr);
}

void DropView::removeCopy() {
    removeStreak();
    if (getDropingView()) getDropingView()->removeFromParent();
    setDropingView(nullptr);
}

void DropView::removeStreak() {
    if (streak_) streak_->removeFromParent();
    streak_ = nullptr;
}

}  // namespace game
