#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

/// The main tutorial's index once it is over.
constexpr int kTutorialDone = 24;

/// Knows how far each tutorial has come.
class XinShouManager : public Singleton<XinShouManager> {
public:
    GAME_PROPERTY(int, XinShouIndex);
    GAME_PROPERTY(int, BingjilingXinShouIndex);
    GAME_PROPERTY(int, HanbaoXinShouIndex);
    GAME_PROPERTY(int, HuaYuanXinShouIndex);

    /// Shows the current step, pointing at the node if there is one.
    void addStep(Node*) {}
    /// Takes the hand and its ring away.
    void removeQuan() {}
};

}  // namespace game
