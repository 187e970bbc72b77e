#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Shows off a newly won card, which then flies to the settings bar. Touches pass through it.
class CollectCardView final : public BaseView {
public:
    void onRun() override;
    /// Puts that card on show; the view is empty until it is called.
    void addCollectCard(int id);

private:
    void flyAway();
};

}  // namespace game
