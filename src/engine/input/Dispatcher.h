#pragma once

#include "engine/scene/Layer.h"

#include <map>

namespace engine {

/// Hands touches and keys to the layers that listen. A listener may change the scene in any way while it is asked.
class Dispatcher {
public:
    void touch(Node& scene, TouchPhase phase, int id, Vec2 location);
    void releaseKey(Node& scene, Key key);

private:
    /// A layer's listener as it was when the touch began.
    struct Hearer {
        Weak<Layer> layer;
        Layer::Listener listener;

        /// The layer, if that same listener still hears touches.
        Layer* ready() const;
    };

    struct Finger {
        Touch touch;
        std::vector<Hearer> claimants;
    };

    static std::vector<Hearer> inOrderOfAsking(Node& scene);
    static Finger begin(Node& scene, const Touch& touch);
    void follow(TouchPhase phase, int id, Vec2 location);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
