#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/flow/ReaderManager.h"

namespace game {

/// A button or item at this opacity is available.
constexpr int kAvailableOpacity = 255;
/// At this opacity, which looks the same, it is owned, selected or disabled.
constexpr int kOwnedOpacity = 254;

/// A picture with words on it: where its sprite is in the layout, and its twin for the other languages.
struct Wording {
    std::string_view path;
    std::string_view twin;
};

/// The base of every screen, panel, dialog and list cell. `make<SomeView>()` creates one and has it build itself.
class BaseView : public Layer {
public:
    /// The button that the current touch began on.
    GAME_NODE_PROPERTY(Node, ClickNode);
    /// The root of the view's main layout.
    GAME_NODE_PROPERTY(Node, UINode);
    /// The root of its background layout.
    GAME_NODE_PROPERTY(Node, UIBgNode);

    /// Builds the view.
    virtual void onRun() {}

    /// The node at that path of the main layout.
    template <class T = Node>
    T& ui(std::string_view path) const {
        return getUINode() ? getUINode()->child<T>(path) : child<T>(path);
    }

    /// Listens before every popup that is already open.
    void addSUIEvent();
    void removeSUIEvent();
    /// With true the view hears no touches; with false it hears them again.
    void clearEvent(bool deaf) { setTouchEnabled(!deaf); }

    /// Whether a point of the world lies in the box of a node that can be seen.
    static bool getIsClickNode(const Node* node, Vec2 point);
    /// Whether a square round the point, its side scaled to the window, meets the box of a node that can be seen.
    static bool getIsClickNodeRect(const Node* node, Vec2 point, float side);
    /// Whether the point lies in a circle round the position of a node that can be seen.
    static bool getIsClickNodeCircle(const Node* node, Vec2 point, float diameter);
    /// The node's shadow: the sibling named "yingzi" with the same tag. None when it has none.
    static Node* getYingZi(const Node* node);

    /// Fades a dimmer in over everything behind the view.
    void addGrayLayer();
    void removeGrayLayer();
    /// Pops a view open inside this one.
    void addSUINode(BaseView& popup);
    /// Shrinks a popup away, then calls `done` and removes it.
    static void removeSUINode(BaseView& popup, std::function<void()> done = {});

protected:
    void onCreate() final { onRun(); }
    void onEnter() override { listenForTouches(); }

    /// Adds a layout as the view's main one.
    Layout& loadUI(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design = kDesignSize);
    /// Adds a main layout that is fitted into the middle of the window.
    Layout& loadDialog(std::string_view file, Size design = kDesignSize) {
        return loadUI(file, ALIGN_CENTER, SCALE_FIT, design);
    }
    /// Adds a background layout that covers the window at the size it was drawn for, which may be wider than the
    /// screen's other layouts so that wide windows see more of it rather than an enlarged middle.
    Layout& loadBackground(std::string_view file);
    /// Layouts carry their pictures in Chinese: in every other language, puts their twins in their place.
    static void translate(Node& layout, std::initializer_list<Wording> wordings);
    /// The same for one picture. Where the twin is blank, the picture's hidden labels named "words" are shown on it.
    static void translate(Sprite& picture, std::string_view twin);

    /// Makes the first of the main layout's buttons that the touch hits the click node, or none, and gives it.
    Node* pressFirstOf(const Touch& touch, std::initializer_list<std::string_view> paths);
    /// The same for the nodes of a list, such as a group's children.
    Node* pressFirstAmong(const Touch& touch, const std::vector<Node*>& nodes);
    /// Answers a tap on the click node with the usual sound and squash, and tells whether there is one.
    bool answerPress();
    /// Whether the click node has that name.
    bool pressed(std::string_view name) const { return getClickNode() && getClickNode()->name() == name; }
};

/// A modal popup: it is asked about a touch before every view, and before the popups opened earlier.
class SUIView : public BaseView {
protected:
    void onEnter() override { addSUIEvent(); }
    void onExit() override { removeSUIEvent(); }
};

}  // namespace game
