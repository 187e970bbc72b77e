#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The first screen. It stays until the host reports that its splash has closed.
class LogoView final : public BaseView {
public:
    void onRun() override;
};

}  // namespace game
