/*
 * Loads the skeleton and atlas files of the moving dresses, and builds views that play them. The
 * constructor does the loading, so the first use of the manager pays for all of it, and the files
 * have been asked for before a view is built.
 */
#include "game/framework/effects/DragonBonesManager.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

namespace {

struct Dress {
    std::string_view folder;
    std::string_view name;
    // Colours are numbered from 1 up to this count.
    int colours;
};

constexpr Dress kDresses[] = {
    {"sp1", "hunsha1", 4}, {"sp1", "hunsha2", 4}, {"sp1", "hunsha3", 2}, {"sp1", "hunsha4", 2}, {"sp5", "lianyi1", 2},
    {"sp5", "lianyi2", 2}, {"sp6", "lifu1", 3},   {"sp6", "lifu3", 3},   {"sp6", "lifu4", 3},   {"sp6", "lifu5", 3},
};

void load(const std::string& stem) {
    skeletons().loadSkeleton(stem + "_ske.json");
    skeletons().loadAtlas(stem + "_tex.json");
}

}  // namespace

void DragonBonesView::addDragonBonesAnimate(std::string_view name, int times) {
    add<Skeleton>(format("{}_armature", name)).play(format("{}_animation", name), times);
}

void DragonBonesManager::addInitFire() {
    load("neigou/zhishi");
    for (const Dress& dress : kDresses) {
        for (int colour = 1; colour <= dress.colours; ++colour) {
            // For "hunsha1" in colour 2 this is "anim_hunsha1_2", which names both the folder and
            // the files in it.
            const std::string name = format("anim_{}_{}", dress.name, colour);
            load(format("sp_zhuangban/dragonbones/{}/{}/{}", dress.folder, name, name));
        }
    }
}

DragonBonesView& DragonBonesManager::getActionNodeFromDragonBones(std::string_view name, ALIGNTYPE align,
                                                                  SCALETYPE scale, int times) {
    auto& view = make<DragonBonesView>();
    view.addDragonBonesAnimate(name, times);
    // The scale comes first because halfHeight is worked out from it.
    ReaderManager::applyScale(view, scale);
    const Vec2 halfHeight{0, kDesignSize.height / 2 * view.scaleY()};
    // With another placement the view keeps the position it has.
    if (align == ALIGN_CENTER) view.setPosition(windowSize().centre());
    if (align == ALIGN_TOP_CENTER) view.setPosition(windowSize().at({0.5f, 1}) - halfHeight);
    if (align == ALIGN_BOTTOM_CENTER) view.setPosition(windowSize().at({0.5f, 0}) + halfHeight);
    return view;
}

}  // namespace game
