#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The level map, on which one open stop can be chosen. A stop is a stone ("step") and the landmark on it ("level").
class MapView final : public BaseView {
public:
    void onRun() override;
    /// Plants the flag on the stop that was chosen last.
    void addCurrentMap();
    /// Chooses the stop of that stone or landmark, and zooms in on it.
    void onSeleteScene(Node& stop);
    /// This map has nothing that moves by itself.
    void addAction() {}
    /// Its flag has only one look.
    void changeFlag() {}

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
