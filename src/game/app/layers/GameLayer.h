#pragma once

#include "engine/scene/Layer.h"
#include "game/Basics.h"

namespace game {

/// Gives one of the scene's seven layers its `getInstance`. The layer must not ask for itself while it is being made.
template <class T, class Base = Layer>
class GameLayer : public Base {
public:
    static T& getInstance() {
        Ref<T>& layer = Engine::current().single<Ref<T>>();
        if (!layer) layer = make<T>();
        return *layer;
    }
};

}  // namespace game
