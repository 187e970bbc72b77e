/*
 * Turns a layout file into a node that is scaled and placed for the current window. The scale
 * comes first, because the placing works out the free room from it. The variant with a timeline
 * adds the playing to the same steps.
 */
#include "game/app/flow/ReaderManager.h"

#include "game/app/flow/ScreenManager.h"

namespace game {

namespace {

// Expects the root to be scaled already. `spare` is the room left over: in a window 1200 wide, a
// design of 1024 at scale 0.5 takes 512 and leaves 688, so right alignment gives x = 688 and
// centring by `spare` gives 344. Those cases set the lower left corner and count on an anchor at
// zero, whereas `pin` moves the anchor itself to the point that it aligns.
void place(Node& root, ALIGNTYPE align, Size design) {
    const Size window = windowSize();
    const Size spare{window.width - design.width * root.scaleX(), window.height - design.height * root.scaleY()};
    const auto pin = [&](Vec2 point) {
        root.setAnchor(point);
        root.setPosition(window.at(point));
    };
    switch (align) {
        case ALIGN_CENTER: return pin({0.5f, 0.5f});
        case ALIGN_BOTTOM_CENTER: return pin({0.5f, 0});
        case ALIGN_TOP_LEFT: return root.setPosition(spare.at({0, 1}));
        case ALIGN_MIDDLE_LEFT: return root.setPosition(spare.at({0, 0.5f}));
        case ALIGN_TOP_CENTER: return root.setPosition(spare.at({0.5f, 1}));
        case ALIGN_BOTTOM_RIGHT: return root.setPosition(spare.at({1, 0}));
        case ALIGN_TOP_RIGHT: return root.setPosition(spare.at({1, 1}));
        case ALIGN_MIDDLE_RIGHT: return root.setPosition(spare.at({1, 0.5f}));
        // `ALIGN_NONE` and `ALIGN_BOTTOM_LEFT` both end here, at the window's origin.
        default: return root.setPosition({});
    }
}

}  // namespace

void ReaderManager::applyScale(Node& node, SCALETYPE scale, Size design) {
    const float byWidth = ScreenManager::getScreenFullScaleX(design.width);
    const float byHeight = ScreenManager::getScreenFullScaleY(design.height);
    switch (scale) {
        case SCALE_COVER: return node.setScale(ScreenManager::getScreenBigScale(design));
        case SCALE_FIT: return node.setScale(ScreenManager::getScreenSmallScale(design));
        case SCALE_STRETCH: return node.setScale(byWidth, byHeight);
        case SCALE_FULL_WIDTH: return node.setScale(byWidth);
        case SCALE_FULL_HEIGHT: return node.setScale(byHeight);
        // `SCALE_NONE` leaves the node's own scale as it is.
        default: return;
    }
}

Layout& ReaderManager::getNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    Layout& root = Layout::load(file);
    applyScale(root, scale, design);
    place(root, align, design);
    return root;
}

Layout& ReaderManager::getActionNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                               Size design) {
    Layout& root = getNodeFromStudio(file, align, scale, design);
    // Takes the timeline's starting pose at once, before the action has had its first step.
    root.pose(0);
    root.run(getActionFromStudio(file, loop));
    return root;
}

Action ReaderManager::getActionFromStudio(std::string_view file, bool loop) {
    Action timeline = playTimeline(loop, file);
    timeline->setTag(kTimelineTag);
    return timeline;
}

}  // namespace game
