#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// One cell of a list panel.
class ListIconView : public BaseView {
public:
    /// The marks that a chosen cell can show.
    enum Mark : int { kNoMark, kGlowMark, kTickMark };

    ListIconView() { setPassesColorOn(true); }

    /// The cell's number within its group.
    GAME_PROPERTY(int, IconNum);
    /// A second number, which is the cell class's own.
    GAME_PROPERTY(int, IconStyle);
    /// The panel that holds the cell.
    GAME_NODE_PROPERTY(Node, ListView);
    /// The `Mark` that the cell shows while it is chosen.
    GAME_PROPERTY(int, IsClickFlag);
    GAME_PROPERTY(std::string, FileName);
    /// The name of the cell's group, by which a lock knows it.
    GAME_PROPERTY(std::string, IconName);

    /// Adds a picture in the middle. The first is named "icon" and gives the cell its size, unless it has a background.
    void addFile(std::string_view file, float scale = 1);
    /// Adds a background, which gives the cell its size.
    void addBgFile(std::string_view file);
    /// Makes a cell of two halves.
    void addMoreNode(Node& first, Node& second, float width, float height);
    /// Sets the size, and moves every child to the new middle.
    void setIconContentSize(float width, float height);

    /// The cell was chosen by a touch at that point of the world.
    virtual void onClick(Vec2 /*location*/) {}
    /// Shows or removes the mark.
    virtual void onClickEffect(bool chosen);

private:
    void takeSize(Size size);
    void addAt(Node& node, std::string_view name, Vec2 fraction);
};

}  // namespace game
