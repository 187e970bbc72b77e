#pragma once

#include "engine/Application.h"

namespace game {

/// What a host launches.
class GameApplication final : public engine::Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace game
