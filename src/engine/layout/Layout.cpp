/*
 * Turns the elements of a parsed layout file into a tree of nodes. `fill` arranges a node, binds
 * its tracks and goes down through its children, which `create` makes by kind. An include starts a
 * further builder that knows the one it came from; this is how a circle of files is noticed and
 * how tracks reach the outer timeline. The layout keeps pointers to tracks of the parsed file, so
 * that file must outlive it.
 */
#include "engine/layout/Layout.h"

#include "engine/Engine.h"
#include "engine/assets/ParsedFiles.h"
#include "engine/layout/LayoutFile.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {

namespace {

using Kind = LayoutElement::Kind;

template <class Picture>
Picture& makePicture(const LayoutElement& element) {
    auto& picture = make<Picture>(element.file);
    picture.setFlipped(element.flipX, element.flipY);
    if (element.additive) picture.setBlend(Blend::Additive);
    return picture;
}

template <class Text>
Node& makeText(const LayoutElement& element) {
    TextStyle style = element.style;
    style.box = element.size.value_or(Size{});
    auto& label = make<Text>(style, element.text);
    if (!element.key.empty()) label.setKey(element.key);
    return label;
}

void arrange(Node& node, const LayoutElement& element) {
    if (element.name) node.setName(*element.name);
    // A label already has its size, as the box of its style.
    if (element.size && !node.as<Label>()) node.setSize(*element.size);
    if (element.anchor) node.setAnchor(*element.anchor);
    node.setTag(element.tag);
    node.setPosition(element.position);
    node.setScale(element.scale.x, element.scale.y);
    node.setRotation(element.rotation);
    node.setOpacity(element.opacity);
    node.setTint(element.tint);
    node.setVisible(element.visible);
    node.setPassesColorOn(true);
}

}  // namespace

/// Turns one layout file into nodes.
class LayoutBuilder {
public:
    /// `includer` is the builder of the file that includes this one, if any.
    LayoutBuilder(std::string_view file, LayoutBuilder* includer) : file_(file), includer_(includer) {}

    /// Builds the root with the children that `only` names, or with all when it names none.
    Layout& build(const std::vector<std::string>& only) {
        // Set before the reading, so that even an empty root knows its file.
        layout_.file_ = file_;
        const LayoutElement* root = parsedFile<parseLayout>(file_);
        if (!root) return layout_;
        if (includesItself()) {
            assets().reportMalformed(file_, "it includes itself");
            return layout_;
        }
        fill(layout_, *root, only);
        // A written duration replaces the time of the last key: with keys up to 2 seconds, a
        // duration of 3 gives 3, and 0 leaves 2.
        if (root->duration > 0) layout_.duration_ = root->duration;
        if (root->autoplay) {
            // Puts the nodes in their first pose now, before the action takes its first step.
            layout_.pose(0);
            layout_.run(playTimeline(true));
        } else if (includer_) {
            // Without autoplay an included file moves with the timeline of its includer, which
            // grows to the last of these keys. With autoplay it keeps its own loop, and the
            // includer hears nothing of its tracks.
            for (const auto& [node, track] : layout_.tracks_) includer_->bind(*node, *track);
        }
        return layout_;
    }

private:
    // Looks only at the files that are being built around this one, so the same file may well be
    // included twice side by side.
    bool includesItself() const {
        for (const LayoutBuilder* outer = includer_; outer; outer = outer->includer_) {
            if (outer->file_ == file_) return true;
        }
        return false;
    }

    void bind(Node& node, const Track& track) {
        layout_.tracks_.push_back({node, &track});
        // Relies on a track having at least one key and its keys being in the order of time, which
        // `readTrack` sees to.
        layout_.duration_ = std::max(layout_.duration_, track.keys.back().time);
    }

    void fill(Node& node, const LayoutElement& element, const std::vector<std::string>& only = {}) {
        arrange(node, element);
        for (const Track& track : element.tracks) bind(node, track);
        for (const LayoutElement& child : element.children) {
            // The choice holds for the children of the root alone, as the call below passes none
            // on. A child without a name counts as "" and is left out whenever there is a choice.
            if (!only.empty() && std::ranges::find(only, child.name.value_or("")) == only.end()) continue;
            // The root of an included file is arranged a second time here. Position, scale,
            // rotation, tint and the like come from the including element even where it does not
            // write them; name, size and anchor change only if written.
            fill(node.addChild(create(child), child.z), child);
        }
    }

    Node& create(const LayoutElement& element) {
        switch (element.kind) {
            case Kind::Sprite: return makePicture<Sprite>(element);
            case Kind::Label: return makeText<Label>(element);
            case Kind::Number: return makeText<NumberLabel>(element);
            case Kind::Bar: {
                auto& bar = makePicture<LoadingBar>(element);
                bar.setPercent(element.percent);
                return bar;
            }
            case Kind::Include: return LayoutBuilder(element.file, this).build(element.only);
            case Kind::Skeleton: return Skeleton::load(element.file);
            case Kind::Particles: return make<ParticleSystem>(element.file);
            // The parser allows a layout only as the root, which does not come through here.
            case Kind::Layout:
            case Kind::Node: break;
        }
        return make<Node>();
    }

    std::string_view file_;
    LayoutBuilder* includer_;
    Layout& layout_ = make<Layout>();
};

Layout& Layout::load(std::string_view file) { return LayoutBuilder(file, nullptr).build({}); }

}  // namespace engine
