#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// How a dragged thing looks.
struct DragLook {
    /// Whether the source stays where it is, in sight.
    bool showSource = false;
    float rotation = 0;
    float scale = 1.2f;
    /// Whether a white trail follows it.
    bool withStreak = false;
};

/// A view from which things are dragged. The thing itself never moves: a copy of it floats on the effect layer.
class DropView : public BaseView {
public:
    /// The node that is being dragged; set by the subclass before the drag begins.
    GAME_NODE_PROPERTY(Node, DropNode);
    /// The floating copy.
    GAME_NODE_PROPERTY(Sprite, DropingView);

    /// Starts a drag of that picture, or with no file of a copy of the drop node.
    void onDropBegin(const Touch& touch, std::string_view file = {}, const DragLook& look = {});
    void onDropMove(const Touch& touch);
    /// Flies the copy back, and then shows the source again.
    void onDropEnd(const Touch& touch);
    /// A copy of one node without its children. What is no picture becomes an empty place.
    static Node& addReaderDropView(Node& node);

protected:
    /// How far, before scaling to the window, a finger pulls a thing across its list or tray to take it out.
    static constexpr float kPullOutDistance = 60;

private:
    void finishDrag();
    void removeCopy();
    void removeStreak();

    Weak<Node> streak_;
};

}  // namespace game
