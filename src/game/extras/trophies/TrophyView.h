#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The trophy shelf, which the player arranges by dragging.
class TrophyView final : public BaseView {
public:
    void onRun() override;
    /// Shows the trophies that are won, and the silhouettes of the others.
    void showOpenTrophy();

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchMoved(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    std::vector<Node*> wonTrophies() const;
};

}  // namespace game
