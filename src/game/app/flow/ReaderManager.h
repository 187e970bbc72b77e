#pragma once

#include "engine/layout/Layout.h"
#include "game/Basics.h"

namespace game {

/// How a layout is scaled to the window.
enum SCALETYPE : int { SCALE_NONE = 1, SCALE_COVER, SCALE_FIT, SCALE_STRETCH, SCALE_FULL_WIDTH, SCALE_FULL_HEIGHT };

/// Where a layout is put in the window.
enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER,
    ALIGN_BOTTOM_LEFT,
    ALIGN_TOP_LEFT,
    ALIGN_MIDDLE_LEFT,
    ALIGN_TOP_CENTER,
    ALIGN_BOTTOM_RIGHT,
    ALIGN_TOP_RIGHT,
    ALIGN_MIDDLE_RIGHT,
    ALIGN_BOTTOM_CENTER,
};

/// Loads layout files and fits them to the window.
class ReaderManager {
public:
    /// The action tag of the timelines that are started here.
    static constexpr int kTimelineTag = 1101;

    /// The layout, scaled and placed against the size that it was drawn for.
    static Layout& getNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                     Size design = kDesignSize);
    /// The same, with its timeline playing.
    static Layout& getActionNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale, bool loop,
                                           Size design = kDesignSize);
    /// The timeline of that layout file, tagged `kTimelineTag`, for the caller to run on the file's root.
    static Action getActionFromStudio(std::string_view file, bool loop);
    /// Scales a node by one of the rules.
    static void applyScale(Node& node, SCALETYPE scale, Size design = kDesignSize);
};

}  // namespace game
