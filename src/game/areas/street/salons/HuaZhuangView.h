#pragma once

#include "game/app/flow/ScreenManager.h"
#include "game/areas/street/salons/PairCell.h"
#include "game/framework/lists/ListView.h"

#include <bitset>

namespace game {

/// Eyebrows, eyes, eyeliner, eyeshadow, lashes, blush and lipstick.
enum HUAZHUANG_LIST : int {
    HUAZHUANG_MEIMAO = 1,
    HUAZHUANG_YANJING,
    HUAZHUANG_YANXIAN,
    HUAZHUANG_YANYING,
    HUAZHUANG_JIEMAO,
    HUAZHUANG_SAIHONG,
    HUAZHUANG_KOUHONG
};

/// The make-up studio.
class HuaZhuangView final : public ListView, public FaceKeeper {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
    void onSaveFace() override;

    /// Lists that kind of make-up.
    void addList(HUAZHUANG_LIST category);
    /// Puts an item on her face.
    void addZhuangBan(HUAZHUANG_LIST category, int id);

private:
    std::bitset<HUAZHUANG_KOUHONG> isOpenList_;
    bool isChengJiu_ = false;
};

/// Two items of the studio's list. Its icon style is their category.
class HuaZhuangIconView final : public PairCell {
public:
    /// Builds the cell, once it has its number and category.
    void addIcon();
    /// These show the pictures, the prices and what is owned.
    void addPng();
    void addJiaGe();
    void addGouMai();
    /// The category's key in the catalogue; empty for an unknown category.
    std::string getIconName() const;
    void onClick(Vec2 location) override;
};

}  // namespace game
