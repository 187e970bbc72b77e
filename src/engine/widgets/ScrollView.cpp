/*
 * Scrolls a container node inside a clipped view, by finger or by scrollTo(). While a finger holds
 * the content, update() measures its speed; after the release, coast() lets it run on, slow down
 * and spring back from past its ends. Every change of offset goes through moveContent(), which
 * tells the listeners. halt() comes before each new movement, so that a glide and a coast don't
 * pull against each other.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/action/Actions.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kGlideTag = 0x5c011;
/// How much of a finger's move the content follows past its ends.
constexpr float kGivePastEnds = 0.4f;
/// In units a second.
constexpr float kSlowestCoast = 12;
constexpr float kFastestCoast = 4000;

// How quickly things die away: the exponent for one second.
constexpr float kFriction = 4;
constexpr float kFrictionPastEnds = 30;
constexpr float kSpring = 12;
// For the measured speed: after a sixtieth of a second, exp(-0.5) or about 61% of the old value
// remains.
constexpr float kForgetting = 30;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : direction_(direction) { setSize(viewSize); }

void ScrollView::onCreate() {
    container_ = add<Node>();
    container_->setSize(size());
    setPassesColorOn(true);
    container_->setPassesColorOn(true);
}

void ScrollView::setContentSize(Size size) {
    container_->setSize(size);
    // A new size moves the ends, so the old offset may lie outside them.
    moveContent(withinEnds(contentOffset()));
}

Vec2 ScrollView::minOffset() const {
    // In a view 100 high, content of 300 can go from -200 to 0. Content of 60 gets 40 as both
    // ends, which holds it at the top, while narrow content stays at the left.
    return alongAxes({std::min(0.0f, size().width - contentSize().width), size().height - contentSize().height});
}

Vec2 ScrollView::maxOffset() const { return {0, std::max(0.0f, minOffset().y)}; }

void ScrollView::setContentOffset(Vec2 offset) {
    halt();
    moveContent(withinEnds(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    halt();
    const auto glide = [this, from = contentOffset(), offset](Node&) -> Blender {
        // The goal is fitted anew at each step, as the content may change its size during the
        // glide.
        return [=, this](Node&, float t) { moveContent(withinEnds(mix(from, withinEnds(offset), t))); };
    };
    run(ease(Easing::SineOut, tween(seconds, glide)), kGlideTag);
}

bool ScrollView::onTouchBegan(const Touch& touch, Event&) {
    if (!isShown() || !Rect::of(size()).contains(toLocal(touch.location))) return false;
    halt();
    grip_ = Grip{touch.id, touch.location, contentOffset()};
    setUpdates(true);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch, Event&) {
    if (!isLedBy(touch)) return;
    if (!touch.isTap()) grip_->dragged = true;

    const Vec2 step = alongAxes(toLocal(touch.location) - toLocal(grip_->location));
    grip_->location = touch.location;
    const Vec2 wanted = contentOffset() + step;
    const Vec2 inside = withinEnds(wanted);
    const Vec2 pastEnds = contentOffset() - withinEnds(contentOffset());
    // Only the new part of a stretch is damped: from 10 past the end, a move of 20 more leads to
    // 10 + 0.4 * 20 = 18.
    const auto stretched = [](float before, float now) { return now == 0 ? 0 : mix(before, now, kGivePastEnds); };
    const Vec2 stretch{stretched(pastEnds.x, wanted.x - inside.x), stretched(pastEnds.y, wanted.y - inside.y)};
    moveContent(bounces_ ? inside + stretch : inside);
}

void ScrollView::onTouchEnded(const Touch& touch, Event&) {
    if (!isLedBy(touch)) return;
    // A touch that never became a drag must not set the content going.
    if (!isDragged()) velocity_ = {};
    if (const float speed = velocity_.length(); speed > kFastestCoast) velocity_ = velocity_ * (kFastestCoast / speed);
    grip_.reset();
}

void ScrollView::update(float seconds) {
    // The speed below is a division by `seconds`.
    if (seconds <= 0) return;
    if (!grip_) return coast(seconds);
    const Vec2 latest = (contentOffset() - grip_->lastOffset) / seconds;
    velocity_ = mix(latest, velocity_, std::exp(-kForgetting * seconds));
    grip_->lastOffset = contentOffset();
}

void ScrollView::coast(float seconds) {
    const Vec2 wanted = contentOffset() + velocity_ * seconds;
    const Vec2 inside = withinEnds(wanted);
    // The exponential makes the slowing independent of the frame rate: two short steps do the same
    // as one of their length. Each axis has its own friction.
    const auto slowing = [&](bool pastEnds) { return std::exp(-(pastEnds ? kFrictionPastEnds : kFriction) * seconds); };
    velocity_ = {velocity_.x * slowing(wanted.x != inside.x), velocity_.y * slowing(wanted.y != inside.y)};

    const Vec2 stretch = bounces_ ? (wanted - inside) * std::exp(-kSpring * seconds) : Vec2{};
    const bool rests = velocity_.length() < kSlowestCoast && stretch.length() < 0.5f;
    if (rests) setUpdates(false);
    // Once slow and near enough, the content snaps to its end, as the spring alone would only
    // approach it.
    moveContent(rests ? inside : inside + stretch);
}

void ScrollView::drawTree(Canvas& canvas, const Placement& placement) {
    canvas.clipped(placement.transform.bounds(Rect::of(size())), [&] { Layer::drawTree(canvas, placement); });
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {direction_ == Direction::Vertical ? 0 : vector.x, direction_ == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    // clamp() needs low <= high, which maxOffset() ensures by never falling below minOffset().
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::moveContent(Vec2 offset) {
    container_->setPosition(offset);
    onScroll();
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void ScrollView::halt() {
    stopAction(kGlideTag);
    velocity_ = {};
}

}  // namespace engine
