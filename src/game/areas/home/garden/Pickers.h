#pragma once

#include "game/areas/home/garden/Growth.h"
#include "game/framework/views/BaseView.h"

namespace game {

class HuaYuanView;

/// A panel over a pot, from which the player takes one of her garden goods. It is a child of the garden.
class PickerView : public BaseView {
public:
    /// The pot's number, its need, and the item that meets the need.
    int huaId = 0;
    int zuZhi = 0;
    int zuZhiId = 0;

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
    /// Marks what is owned, and writes how many uses are left.
    void addShuLiang();

protected:
    /// One kind of goods on the panel.
    struct Shelf {
        std::string_view icons;               ///< the group of its icons, tagged by item number
        std::string_view key;                 ///< its category in the catalogue
        void (HuaYuanView::*care)(int, int);  ///< what the garden does with an item
        PlantNeed meets = kNoNeed;            ///< none for goods of which any will do
        std::string_view counts = {};         ///< the group of its use counts, if it has several uses
    };

    /// Builds the picker and pops it open.
    void open(std::string_view layout, std::string_view panel, std::vector<Shelf> shelves);
    /// Whether an icon answers a touch.
    virtual bool answers(const Node& icon) const { return icon.opacity() == kAvailableOpacity; }
    /// What shrinks away once an item is taken.
    virtual Node& shrinking() { return *getUINode(); }

private:
    void choose(const Shelf& shelf, const Node& icon);
    void close(Node& shrunk, std::function<void()> done);

    std::string_view panel_;
    std::vector<Shelf> shelves_;
};

/// The picker of seeds, for an empty pot.
class HuaYuanZhongZiView final : public PickerView {
public:
    void onRun() override;
};

/// The picker of decorated pots, for a bloom.
class HuaYuanHuaPenView final : public PickerView {
public:
    void onRun() override;
};

/// The picker of fertilisers.
class HuaYuanHuaFeiView final : public PickerView {
public:
    void onRun() override;
};

/// The picker of pesticides and weed killers. Here even a bottle that she does not own answers, with a buzz.
class HuaYuanShaChongChuCaoView final : public PickerView {
public:
    void onRun() override;

private:
    bool answers(const Node&) const override { return true; }
    Node& shrinking() override { return *this; }
};

}  // namespace game
