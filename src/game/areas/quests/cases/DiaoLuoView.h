#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Something that lies in the street to be picked up: a clue, tagged with its prop's number, or a money bag.
class DiaoLuoView final : public BaseView {
public:
    static constexpr int kMoneyBag = 0;

    /// Shows that picture, and takes its size.
    void addIcon(std::string_view file);

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
