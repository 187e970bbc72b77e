#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {

/// A node that can listen for touches and keys. It hears them only while it is in the scene, hidden or not.
class Layer : public Node {
public:
    /// The priority of listeners that are asked from the topmost node down.
    static constexpr int kSceneGraphPriority = 0;

    /// Starts a fresh, enabled listener in place of any earlier one. Negative priorities are asked before the scene
    /// graph and positive ones after it: the lowest first, and among equals the oldest.
    void listenForTouches(int priority = kSceneGraphPriority);
    void stopListeningForTouches() { listener_.reset(); }
    /// A disabled listener hears nothing, not even the end of a touch that it claimed. No effect without a listener.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ && listener_->enabled; }
    /// Whether a claimed touch is kept from the listeners after this one, as it is at first.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    void listenForKeys() { hearsKeys_ = true; }

    /// Answers true to claim the touch, and so to hear the rest of it.
    virtual bool onTouchBegan(const Touch&, Event&) { return false; }
    virtual void onTouchMoved(const Touch&, Event&) {}
    virtual void onTouchEnded(const Touch&, Event&) {}
    virtual void onTouchCancelled(const Touch& touch, Event& event) { onTouchEnded(touch, event); }
    virtual void onKeyReleased(Key, Event&) {}

private:
    friend class Dispatcher;

    struct Listener {
        int priority;
        /// Counts up from listener to listener.
        std::uint64_t serial;
        bool enabled = true;
    };

    std::optional<Listener> listener_;
    bool swallows_ = true;
    bool hearsKeys_ = false;
};

}  // namespace engine
