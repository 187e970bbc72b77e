#pragma once

#include "game/framework/trays/ToolView.h"

namespace game {

/// A step of a level. Each screen that is played in steps numbers its own.
enum GAME_STEP : int {};

/// Gives a view a current step, and a hook that hears of each.
template <class View>
class Stepped : public View {
public:
    GAME_STEP step() const { return step_; }
    /// Goes to that step and calls the hook, even when it is the current one.
    void changeStep(GAME_STEP step) { onChangeStep(step_ = step); }
    virtual void onChangeStep(GAME_STEP step) = 0;

private:
    GAME_STEP step_{};
};

/// The base of a screen that is played in steps.
class StepView : public Stepped<DropView> {};

/// The base of such a screen's tool tray.
class StepToolView : public Stepped<ToolView> {
public:
    /// Has a tool shake its head: it is the wrong one for this step.
    void addClickNOAction(Node& tool);
};

/// The fanfare and confetti at the end of a level.
class StepEndView final : public BaseView {
public:
    void onRun() override;
};

}  // namespace game
