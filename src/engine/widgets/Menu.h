#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that calls back when it is tapped in a menu.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    explicit MenuItem(std::string_view file = {}, Callback onTap = {}) : Sprite(file), onTap_(std::move(onTap)) {}

    void activate() {
        if (onTap_) onTap_(*this);
    }

private:
    Callback onTap_;
};

/// Takes the touches on those of its children that are menu items. An item is tapped when the finger lifts on the item
/// where it went down.
class Menu final : public Layer {
public:
    Menu() { listenForTouches(); }

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
    void onTouchCancelled(const Touch&, Event&) override { pressed_ = nullptr; }

private:
    /// The topmost item that is shown at that point of the world.
    MenuItem* itemAt(Vec2 point) const;

    Weak<MenuItem> pressed_;
};

}  // namespace engine
