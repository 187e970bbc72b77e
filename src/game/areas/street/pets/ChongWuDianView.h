#pragma once

#include "game/framework/lists/ListView.h"

namespace game {

/// The pet shop: a sliding row of four pets.
class ChongWuDianView final : public ListView {
public:
    void onRun() override;

    /// Lines the pets up, and slides past them once.
    void addList();
};

}  // namespace game
