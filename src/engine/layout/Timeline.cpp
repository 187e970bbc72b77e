/*
 * Plays the keyframe tracks of a layout as a step of an action. The step keeps its own clock:
 * advance adds the frame's seconds and passes the time to Layout::pose, which has apply set one
 * property of one node for each track. The tracks hold no playing state, so pose takes times in
 * any order.
 */
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

void apply(const Track& track, float time, Node& node) {
    // Finds the first key later than the time. Of two keys at one time the later in the list wins,
    // so the division below never meets a span of zero. Before the first key and after the last,
    // the nearest key's value holds unmixed.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
    const Track::Key& key = next == track.keys.begin() ? *next : *std::prev(next);
    Vec2 value = key.value;
    if (next != track.keys.begin() && next != track.keys.end()) {
        value = mix(key.value, next->value, eased(key.easing, (time - key.time) / (next->time - key.time)));
    }
    switch (track.property) {
        using enum Track::Property;
        case X: return node.setX(value.x);
        case Y: return node.setY(value.y);
        case Position: return node.setPosition(value);
        case Scale: return node.setScale(value.x, value.y);
        case ScaleX: return node.setScale(value.x, node.scaleY());
        case ScaleY: return node.setScale(node.scaleX(), value.y);
        case Rotation: return node.setRotation(value.x);
        case Opacity: return node.setOpacity(static_cast<int>(std::lround(value.x)));
        // Reads the key itself, since a mixed value would be nonzero already on the way from 0 to
        // 1.
        case Visible: return node.setVisible(key.value.x != 0);
        case Image:
            if (auto* sprite = node.as<Sprite>(); sprite && sprite->image() != key.image) sprite->setImage(key.image);
    }
}

class Timeline final : public Step {
public:
    Timeline(bool loop, std::string_view file) : loop_(loop), file_(file) {}

    void start(Node& node) override {
        layout_ = node.as<Layout>();
        if (layout_ && !file_.empty() && layout_->file() != file_) layout_ = nullptr;
        elapsed_ = 0;
    }

    std::optional<double> advance(Performance&, double seconds) override {
        if (!layout_) return seconds;
        const double duration = layout_->duration();
        elapsed_ += seconds;
        if (loop_ && duration > 0) elapsed_ = std::fmod(elapsed_, duration);
        layout_->pose(static_cast<float>(std::min(elapsed_, duration)));
        // Hands back the time left over after the end. A looping timeline has wrapped below its
        // duration and goes on, unless that is 0.
        return elapsed_ >= duration ? std::optional(elapsed_ - duration) : std::nullopt;
    }

private:
    bool loop_;
    std::string file_;
    double elapsed_ = 0;
    Layout* layout_ = nullptr;
};

}  // namespace

void Layout::pose(float time) {
    for (const auto& [node, track] : tracks_) {
        if (node) apply(*track, time, *node);
    }
}

Action playTimeline(bool loop, std::string_view file) { return std::make_unique<Timeline>(loop, file); }

}  // namespace engine
