#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The language chooser. Each of its buttons carries a language's number as its tag.
class LanguageView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
