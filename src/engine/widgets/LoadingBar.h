#pragma once

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

/// A picture that fills in from the left.
class LoadingBar final : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }

private:
    void draw(Canvas& canvas, const Placement& placement) override { drawPart(canvas, placement, percent_ / 100); }

    float percent_ = 100;
};

}  // namespace engine
