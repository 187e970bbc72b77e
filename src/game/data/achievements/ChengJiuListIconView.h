#pragma once

#include "game/framework/lists/ListIconView.h"

namespace game {

/// A row of the list of achievements; its icon number is the achievement's id.
class ChengJiuListIconView final : public ListIconView {
public:
    /// Builds the row.
    void addIcon();
    /// Claims the reward, if the touch is on its button.
    void onClick(Vec2 location) override;

private:
    void showState();
};

}  // namespace game
