#pragma once

#include "engine/scene/Handle.h"
#include "game/Basics.h"

namespace game {

/// The screens of the game.
enum CURRENTSCENE : int {
    SCENE_NONE = 0,
    SCENE_LOGO,
    SCENE_HOME,         ///< the title screen
    SCENE_MAP,          ///< the level map, which nothing opens
    SCENE_XUANZEJUESE,  ///< choosing a girl
    SCENE_DITU,         ///< the world map
    SCENE_JIA,          ///< her home
    SCENE_BUXINGJIE,    ///< the shopping street
    SCENE_CHONGWUDIAN,  ///< the pet shop
    SCENE_HUADIAN,      ///< the flower shop
    SCENE_ZHUANGXIU,    ///< the renovation street
    SCENE_HUAZHUANG,    ///< the make-up studio
    SCENE_SPA,
    SCENE_GONGZUO,  ///< the work district
    SCENE_PAIDUI,   ///< the stage show
};

/// The make-up studio, as the scene flow sees it.
class FaceKeeper {
public:
    virtual ~FaceKeeper() = default;
    /// Keeps a picture of the made-up face, for the screens that follow.
    virtual void onSaveFace() = 0;
};

/// Switches between the screens, and knows how the window compares with what was drawn for it.
class ScreenManager : public Singleton<ScreenManager> {
public:
    /// The screen that was last asked for, even while the curtain still hides the one before.
    CURRENTSCENE getCurrentScene() const { return currentScene_; }
    /// Takes the old screen down and builds that one, behind the loading curtain or at once.
    void changeScene(CURRENTSCENE scene, bool loading = true);
    /// Builds the current screen.
    void loadingCallBack();

    /// The scale at which that size covers the window.
    static float getScreenBigScale(Size design = kDesignSize);
    /// The scale at which that size fits into the window.
    static float getScreenSmallScale(Size design = kDesignSize);
    static float getScreenFullScaleX(float width = kDesignSize.width) { return windowSize().width / width; }
    static float getScreenFullScaleY(float height = kDesignSize.height) { return windowSize().height / height; }
    /// The node's scale on screen.
    static float getScreenNodeScaleX(const Node& node);
    static float getScreenNodeScaleY(const Node& node);
    /// Whether all the node's ancestors are visible; the node itself is not asked.
    static bool getScreenNodeVisible(const Node& node);

private:
    CURRENTSCENE currentScene_ = SCENE_NONE;
};

}  // namespace game
