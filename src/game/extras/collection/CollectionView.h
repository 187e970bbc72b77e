#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The album of collectible cards, in which a tap enlarges an unlocked one.
class CollectionView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    std::vector<Node*> unlockedCards() const;
    void enlarge(Sprite& card);
    void putBack(Node& copy, Node& card);
};

}  // namespace game
