#pragma once

// The dialogs of tasks and cases that the HUD opens.

namespace game {

/// Opens the dialog of the open task.
void openTaskDialog();
/// Opens the offer of the open case, or its progress once she has accepted it; each kind of case has its own pair.
void openCaseDialog();
/// Opens the detective's titles.
void openDetectiveTitles();

}  // namespace game
