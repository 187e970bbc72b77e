#pragma once

#include "game/framework/views/DropView.h"

namespace game {

/// When the drag of a tool may begin.
enum TOOL_DROP_TYPE : int { TOOL_DROP_AT_ONCE = 1, TOOL_DROP_ON_LEAVING };

/// The way that a tray slides.
enum TOOL_COME_ROTAION : int { TOOL_IN_FROM_RIGHT = 1, TOOL_OUT_TO_RIGHT, TOOL_OUT_TO_BOTTOM, TOOL_IN_FROM_BOTTOM };

/// Where a tool lay when its tray entered the scene.
struct TOOLPOSITION {
    /// The group's name followed by the tool's.
    std::string name;
    int tag = 0;
    Vec2 position;
    float rotation = 0;
};

/// A tray of tools that are tapped or dragged. The children of its layout's "tool" are groups, and theirs are tools.
class ToolView : public DropView {
public:
    GAME_PROPERTY(TOOL_DROP_TYPE, DropType, TOOL_DROP_AT_ONCE);
    /// Whether the tray is a column at the side, and not a row at the bottom.
    GAME_PROPERTY(bool, IsVertical);

    /// Answers true when it has started a drag of the click node.
    virtual bool onToolDropBegan(const Touch&) { return false; }
    virtual void onToolDropMoved(const Touch&) {}
    virtual void onToolDropEnded(const Touch&) {}
    virtual void onToolClick(const Touch&) {}
    virtual void onCloseHeZi(std::string_view /*box*/) {}

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Slides the tray in, deaf on the way if asked.
    void addComeAction(TOOL_COME_ROTAION direction, bool blockTouches);
    /// Slides the tray out; if asked, it goes deaf at once and is hidden at the end.
    void addExitAction(TOOL_COME_ROTAION direction, bool hideAtEnd);
    /// Pops the parent's children in one by one, deaf until the last has arrived.
    void addTanChuBtn(Node& parent);
    /// Puts every tool back and closes every box.
    void initTool();
    /// A box is two tools, "NAME_kai" (open) and "NAME_guan" (closed). Opens the closed one that is given, if any, and
    /// closes all others.
    void onDecodeHeZiState(const Node* tool);
    /// The name of the box that was opened last.
    const std::string& openBox() const { return openBox_; }

    // What a tapped tool can do.
    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    void onToolClickShake();
    /// Lifts and rocks the drop node.
    void onToolClickDropMove();
    /// Puts the drop node back, or every tool when there is none.
    void onToolClickDropMoveEnd();
    /// Makes the tool of that name hop for ever, after putting all tools back if asked.
    void onForeverJumpTool(std::string_view name, bool resetFirst);

protected:
    void onEnter() override;

private:
    std::vector<Node*> tools() const;
    void tryDrag(const Touch& touch);
    /// The tool's records, oldest first.
    std::vector<TOOLPOSITION> placementsOf(const Node& tool) const;
    static void settle(Node& tool, const TOOLPOSITION& place);

    std::vector<TOOLPOSITION> placements_;
    std::string openBox_;
};

}  // namespace game
